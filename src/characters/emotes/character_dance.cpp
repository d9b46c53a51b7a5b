/*
 * Starts and stops dances through animator triggers. The base class maps a dance to its trigger
 * and remembers whether one is running; `CharacterDance` adds the conditions under which a player
 * may dance, and `CharacterForcedDance` starts a random one that lasts until `StopDance` is called
 * on it.
 */
#include "characters/emotes/character_dance.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "combat/aims/i_aim_handler.h"
#include "combat/weapons/weapon.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {

void DanceSettings::Describe(Fields<DanceSettings>& fields) {
  fields.Add("danceTypes", &DanceSettings::danceTypes);
}

void CharacterDanceBase::Describe(Fields<CharacterDanceBase>& fields) {
  fields.Add("danceSettings", &CharacterDanceBase::danceSettings).Required();
}

void CharacterDanceBase::BeginDance(DanceType type) {
  const std::string* trigger = danceSettings->GetDanceByType(type);
  // A dance without a trigger changes nothing, so `IsDancing` does not report a dance that has no
  // animation.
  if (trigger == nullptr) return;
  animator->SetTrigger(*trigger);
  // A stop trigger that the animator has not used up yet would end the new dance at once.
  animator->ResetTrigger(AnimationParameters::T_STOP_DANCE);
  isDancing = true;
}

void CharacterDanceBase::StopDance() {
  // The trigger is set only when a dance was running, as `CharacterDance` calls this on each
  // update in which dancing is not allowed.
  if (std::exchange(isDancing, false)) animator->SetTrigger(AnimationParameters::T_STOP_DANCE);
}

void CharacterDance::TryToDance(DanceType danceType) {
  // `canDance` dates from the last `CustomUpdate`, and is false before the first one.
  if (canDance && !IsDancing()) BeginDance(danceType);
}

void CharacterDance::CustomUpdate(float /*deltaTime*/) {
  const Weapon* weapon = character->HeldWeapon();
  const IAimHandler* aim = weapon != nullptr ? weapon->AimHandler() : nullptr;
  const bool isAiming = aim != nullptr && aim->IsAiming();
  // Being in the air rules a dance out too. A character without a weapon, or with one that has no
  // aim handler, counts as not aiming.
  canDance = !character->IsMotionInteracted() && !isAiming && !character->Info().InAir();
  if (!canDance) StopDance();
}

void CharacterForcedDance::StartDance() {
  if (IsDancing()) return;
  const std::vector<DanceType> dances = EnumValues<DanceType>();
  BeginDance(Random::Pick(dances));
}

}  // namespace holdout
