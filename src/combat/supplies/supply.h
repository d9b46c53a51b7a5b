#pragma once

#include <functional>
#include <memory>

#include "combat/supplies/supply_definition.h"

namespace holdout {

/// The cast of one supply: a countdown, at whose end it takes effect.
class SupplyBase {
 public:
  using Callback = std::function<void(SupplyBase&)>;
  using Condition = std::function<bool(const SupplyBase&)>;

  SupplyBase(Callback onFinishActivating, Condition availableCondition);
  virtual ~SupplyBase() = default;

  float AmountToAdd() const { return amountToAdd; }
  float ActivateDuration() const { return activateDuration; }
  /// What is left of the cast.
  float CurrentDuration() const { return currentActivateDuration; }
  float ActivatingLimit() const { return activatingLimit; }
  const SupplyKind& TypeEnum() const { return typeEnum; }
  /// Whether the character has any use for it.
  bool IsAvailable() const { return availableCondition(*this); }

  virtual void Initialize(const SupplyDefinitionBase& definition);
  void Activate() { currentActivateDuration = activateDuration; }
  virtual void Update(float deltaTime);

 protected:
  virtual void OnActivateSuccess() { onFinishActivating(*this); }

 private:
  Callback onFinishActivating;
  Condition availableCondition;
  SupplyKind typeEnum;
  float amountToAdd = 0;
  float activateDuration = 0;
  float activatingLimit = 1;
  float currentActivateDuration = 0;
};

/// A health kit that heals at the end of its cast, and then at intervals.
class HealthKitLongEffect final : public SupplyBase {
 public:
  HealthKitLongEffect(Callback addHealthCallback, Callback onFinishCallback,
                      Callback onFinishActivating, Condition availableCondition);

  /// Needs the definition of a long effect.
  void Initialize(const SupplyDefinitionBase& definition) override;
  void Update(float deltaTime) override;
  /// Makes it last one more duration.
  void UpdateTime() { currentActivatedDuration += effectDuration; }

 private:
  void OnActivateSuccess() override;
  void OnAddHealthSuccess();

  Callback addHealthCallback;
  Callback onFinishCallback;
  float effectDuration = 0;
  float addFrequencyDuration = 0;
  float currentActivatedDuration = 0;
  float currentFrequencyDuration = 0;
  bool effectActivated = false;
};

}  // namespace holdout
