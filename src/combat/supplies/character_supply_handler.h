#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "characters/character_component.h"
#include "combat/supplies/supply.h"

namespace holdout {

class CharacterHealth;
class CharacterShield;
class Consumable;
class ParticleSystem;

/// Lets a character use a health kit or a shield, which takes a while and is easily interrupted.
class CharacterSupplyHandler final : public CharacterComponent {
 public:
  enum class ActivateResult { Success = 0, Cancelled = 1, ActivateUnavailable = 2 };
  using Callback = std::function<void(ActivateResult)>;

  static void Describe(Fields<CharacterSupplyHandler>& fields);

  bool SupplyIsActivating() const { return currentActivatingSupply != nullptr; }
  /// Only during a cast.
  const SupplyKind& ActivatingSupplyType() const { return currentActivatingSupply->TypeEnum(); }

  /// The callback hears how the cast ended, once; for a dead character, never.
  void Activate(const LootType& supplyType, Callback callback);
  /// Ends the cast, if there is one. Long effects go on.
  void Deactivate(ActivateResult result);
  void AddHealth(const SupplyBase& healthKit);
  /// Cancels the cast and the long effects.
  void Reset();

  void OnCreate() override;
  void CustomUpdate(float deltaTime) override;

 private:
  std::shared_ptr<SupplyBase> MakeSupply(SupplyType type, const SupplyDefinitionBase& definition);
  void ListLongEffect();
  void ShowCast(const LootType& supplyType);
  void ShowHeldThrowable(bool shown) const;
  void ListenForInterruptions();
  void StopListening();

  Ref<ParticleSystem> healVFX;
  Ref<Consumable> consumablePrefab;

  Ref<CharacterHealth> health;
  Ref<CharacterShield> characterShield;
  std::shared_ptr<SupplyBase> currentActivatingSupply;
  Callback currentActivatingSupplyCallback;
  std::vector<std::shared_ptr<HealthKitLongEffect>> currentActivatedSupplies;
  Ref<SceneObject> currentEffect;
  Ref<Consumable> consumable;
};

}  // namespace holdout
