/*
 * Runs the timers behind a supply. SupplyBase copies its figures from the definition and fires its
 * callback when the cast time runs out; HealthKitLongEffect then starts two more timers, one for
 * the whole effect and one for the gap between heals. Initialize comes first, then Activate, then
 * Update with each time step.
 */
#include "combat/supplies/supply.h"

#include <utility>

namespace holdout {
namespace {

/// True in the one step in which the time runs out.
bool CountDown(float& remaining, float deltaTime) {
  // A timer at or below zero is stopped. With 0.05 left and steps of 0.02, the calls return false,
  // false, true, and then false until it is set again.
  if (remaining <= 0) return false;
  remaining -= deltaTime;
  return remaining <= 0;
}

}  // namespace

SupplyBase::SupplyBase(Callback onFinishActivating, Condition availableCondition)
    : onFinishActivating(std::move(onFinishActivating)),
      availableCondition(std::move(availableCondition)) {}

void SupplyBase::Initialize(const SupplyDefinitionBase& definition) {
  amountToAdd = definition.AmountToAdd();
  activateDuration = definition.ActivateDuration();
  activatingLimit = definition.ActivatingLimit();
  typeEnum = definition.Type();
}

void SupplyBase::Update(float deltaTime) {
  if (CountDown(currentActivateDuration, deltaTime)) OnActivateSuccess();
}

HealthKitLongEffect::HealthKitLongEffect(Callback addHealthCallback, Callback onFinishCallback,
                                         Callback onFinishActivating, Condition availableCondition)
    : SupplyBase(std::move(onFinishActivating), std::move(availableCondition)),
      addHealthCallback(std::move(addHealthCallback)),
      onFinishCallback(std::move(onFinishCallback)) {}

void HealthKitLongEffect::Initialize(const SupplyDefinitionBase& definition) {
  SupplyBase::Initialize(definition);
  // The cast to a reference throws std::bad_cast for a definition without a long effect.
  const auto& longEffect = dynamic_cast<const SupplyDefinitionLongEffectBase&>(definition);
  effectDuration = longEffect.EffectDuration();
  addFrequencyDuration = longEffect.AddFrequencyDuration();
}

void HealthKitLongEffect::Update(float deltaTime) {
  // The cast timer stays stopped once it has run out, so a listed effect does not finish its cast
  // again.
  SupplyBase::Update(deltaTime);
  if (effectActivated && CountDown(currentFrequencyDuration, deltaTime)) OnAddHealthSuccess();
  // Checked after the heal, so a heal that falls due in the last step still counts.
  if (CountDown(currentActivatedDuration, deltaTime)) {
    effectActivated = false;
    onFinishCallback(*this);
  }
}

void HealthKitLongEffect::OnActivateSuccess() {
  SupplyBase::OnActivateSuccess();
  effectActivated = true;
  currentActivatedDuration = effectDuration;
  OnAddHealthSuccess();
}

void HealthKitLongEffect::OnAddHealthSuccess() {
  currentFrequencyDuration = addFrequencyDuration;
  addHealthCallback(*this);
}

}  // namespace holdout
