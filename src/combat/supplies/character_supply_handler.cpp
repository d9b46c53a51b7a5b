/*
 * Takes a character's supply from the first check to its effect. Activate cancels a running cast,
 * builds a supply whose callbacks reach back into this class, and keeps it as the current one.
 * CustomUpdate counts it down, and when the time is up its callback applies the effect and calls
 * Deactivate, the same function through which interruptions and Reset end a cast. Long effects
 * move to a list of their own, where they go on after the cast is over.
 */
#include "combat/supplies/character_supply_handler.h"

#include <algorithm>
#include <stdexcept>

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "characters/input/cancel_cast_event_controller.h"
#include "combat/supplies/consumable.h"
#include "combat/weapons/weapon.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"

namespace holdout {
namespace {

constexpr int kLeftHand = 1;

// Decides both the animation and whether a drink appears in the hand.
bool IsDrunk(const LootType& supply) {
  return supply.supplyType == SupplyType::shield ||
         supply.healthKitType == HealthKitType::EnergyTin;
}

ParameterId CastTrigger(const LootType& supply) {
  if (!IsDrunk(supply)) return AnimationParameters::THREAT;
  if (supply.shieldType == ShieldType::Small) return AnimationParameters::DRINK_SMALL_SHIELD;
  if (supply.shieldType == ShieldType::Big) return AnimationParameters::DRINK_BIG_SHIELD;
  return AnimationParameters::DRINK;
}

// Subscribing and unsubscribing both go through this list, so an event added here is also released
// when the cast ends.
template <class Visitor>
void ForEachInterruption(CancelCastEventController& hub, Visitor visit) {
  visit(hub.OnGameInputReceived);
  visit(hub.OnSupplyWillBeConsumed);
  visit(hub.OnWeaponSlotChanged);
  visit(hub.OnCharacterDeath);
  visit(hub.OnBoxActivating);
}

}  // namespace

void CharacterSupplyHandler::Describe(Fields<CharacterSupplyHandler>& fields) {
  fields.Add("healVFX", &CharacterSupplyHandler::healVFX).Required();
  fields.Add("consumablePrefab", &CharacterSupplyHandler::consumablePrefab).Required();
}

void CharacterSupplyHandler::OnCreate() {
  CharacterComponent::OnCreate();
  health = GetComponent<CharacterHealth>();
  characterShield = GetComponent<CharacterShield>();
  // One drink is made here and reused for each cast, switched on and off as needed.
  consumable = Instantiate(*consumablePrefab, character->WeaponsHolders().at(kLeftHand));
  consumable->Object().SetLocalPose(kZero, kNoRotation);
  consumable->Object().SetActive(false);
}

std::shared_ptr<SupplyBase> CharacterSupplyHandler::MakeSupply(
    SupplyType type, const SupplyDefinitionBase& definition) {
  if (type == SupplyType::shield) {
    const auto raiseShield = [this](SupplyBase& supply) {
      characterShield->ChangeShieldAmount(supply.AmountToAdd());
      Deactivate(ActivateResult::Success);
    };
    return std::make_shared<SupplyBase>(raiseShield, [this](const SupplyBase& supply) {
      return characterShield->CurrentShield() <=
             supply.ActivatingLimit() * CharacterShield::SHIELD_MAX;
    });
  }

  // With a limit of 0.75 and a maximum health of 100, the kit can be used at 75 but not at 76.
  const auto isHurt = [this](const SupplyBase& supply) {
    return health->Health() <= supply.ActivatingLimit() * health->MaxHealth();
  };
  const auto heal = [this](SupplyBase& supply) {
    AddHealth(supply);
    // This must come before Deactivate, which clears the current supply that ListLongEffect reads.
    ListLongEffect();
    Deactivate(ActivateResult::Success);
  };
  if (!definition.EffectAfterActivate()) return std::make_shared<SupplyBase>(heal, isHurt);

  const auto tick = [this](SupplyBase& supply) { AddHealth(supply); };
  const auto unlist = [this](SupplyBase& ended) {
    std::erase_if(currentActivatedSupplies,
                  [&](const auto& other) { return other.get() == &ended; });
  };
  return std::make_shared<HealthKitLongEffect>(tick, unlist, heal, isHurt);
}

void CharacterSupplyHandler::Activate(const LootType& supplyType, Callback callback) {
  if (character->IsDead()) return;
  const SupplyDefinitionBase* definition = SupplyManager::GetSupplyDefinition(supplyType);
  if (definition == nullptr) throw std::out_of_range("No definition for this supply");
  // From here on the running cast is lost, even if the new supply proves unavailable. A supply
  // without a definition throws earlier and leaves that cast alone.
  Deactivate(ActivateResult::Cancelled);

  const std::shared_ptr<SupplyBase> supply = MakeSupply(supplyType.supplyType, *definition);
  supply->Initialize(*definition);
  if (!supply->IsAvailable()) {
    if (callback) callback(ActivateResult::ActivateUnavailable);
    return;
  }

  currentActivatingSupply = supply;
  currentActivatingSupplyCallback = std::move(callback);
  supply->Activate();
  ShowCast(supplyType);
  ListenForInterruptions();
}

void CharacterSupplyHandler::ShowCast(const LootType& supplyType) {
  if (supplyType.supplyType == SupplyType::health) {
    currentEffect = Instantiate(healVFX->Object(), Position(), Rotation(), &Object());
  }
  if (IsDrunk(supplyType)) {
    consumable->Object().SetActive(true);
    consumable->SetActive(supplyType);
  }
  animator->ResetTrigger(AnimationParameters::DISABLE_ACTION);
  animator->SetTrigger(CastTrigger(supplyType));
  ShowHeldThrowable(false);
}

void CharacterSupplyHandler::ShowHeldThrowable(bool shown) const {
  if (Weapon* weapon = character->HeldWeapon()) weapon->TryToSetVisibility(shown);
}

void CharacterSupplyHandler::Deactivate(ActivateResult result) {
  if (!SupplyIsActivating()) return;
  // The callback is taken out before it is called, so one that leads back here is not called
  // twice.
  if (const Callback callback = std::exchange(currentActivatingSupplyCallback, nullptr)) {
    callback(result);
  }
  consumable->Object().SetActive(false);
  character->SetTimerVisibility(false);
  Destroy(std::exchange(currentEffect, nullptr).Get());
  animator->SetTrigger(AnimationParameters::DISABLE_ACTION);
  ShowHeldThrowable(true);
  currentActivatingSupply = nullptr;
  StopListening();
}

void CharacterSupplyHandler::ListenForInterruptions() {
  // It accepts whatever arguments an event sends, so one lambda serves events of different
  // signatures.
  const auto cancel = [this](auto&&...) { Deactivate(ActivateResult::Cancelled); };
  if (CancelCastEventController* hub = character->GetCancelCastEventController()) {
    ForEachInterruption(*hub, [&](auto& event) { event.Subscribe(this, cancel); });
    return;
  }
  // Without a hub, death is the one event that interrupts a cast.
  character->OnDeadStateChanged.Subscribe(this, [cancel](Character&, bool isDead) {
    if (isDead) cancel();
  });
}

void CharacterSupplyHandler::StopListening() {
  if (CancelCastEventController* hub = character->GetCancelCastEventController()) {
    ForEachInterruption(*hub, [this](auto& event) { event.UnsubscribeAll(this); });
  }
  character->OnDeadStateChanged.UnsubscribeAll(this);
}

void CharacterSupplyHandler::CustomUpdate(float deltaTime) {
  // The local pointer keeps the supply alive through its own Update, whose callback may reach
  // Deactivate and drop the member.
  if (const std::shared_ptr<SupplyBase> supply = currentActivatingSupply) {
    character->SetTimerVisibility(supply->CurrentDuration() > 0);
    // The progress rises as the time falls: with 3 seconds left of a 4 second cast it is 0.25.
    character->SetTimerProgress(
        InverseLerp(supply->ActivateDuration(), 0, supply->CurrentDuration()));
    supply->Update(deltaTime);
  }
  // A copy: an effect that ends drops itself from the list, and walking the list itself would
  // then skip the effect after it for a frame.
  const auto longEffects = currentActivatedSupplies;
  // The copy also shares ownership, so an effect that drops itself from the list still exists
  // until its Update returns.
  for (const auto& effect : longEffects) effect->Update(deltaTime);
}

void CharacterSupplyHandler::ListLongEffect() {
  const auto effect = std::dynamic_pointer_cast<HealthKitLongEffect>(currentActivatingSupply);
  if (!effect) return;
  // Effects of one kind do not run side by side. If a 10 second effect has 4 seconds left, a
  // second kit extends it to 14 and is not listed itself.
  const auto running =
      std::ranges::find(currentActivatedSupplies, effect->TypeEnum(), &SupplyBase::TypeEnum);
  if (running != currentActivatedSupplies.end()) {
    (*running)->UpdateTime();
  } else {
    currentActivatedSupplies.push_back(effect);
  }
}

void CharacterSupplyHandler::AddHealth(const SupplyBase& healthKit) {
  health->ChangeHpAmount(healthKit.AmountToAdd());
}

void CharacterSupplyHandler::Reset() {
  Deactivate(ActivateResult::Cancelled);
  currentActivatedSupplies.clear();
}

}  // namespace holdout
