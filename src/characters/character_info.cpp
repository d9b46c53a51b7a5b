/*
 * Answers questions about a character by asking its parts, which the constructor finds once. Apart
 * from the extents, answers are read from the parts at each call, so they follow the current
 * state. Backpack sections are fetched by loot type and cast to their concrete class.
 */
#include "characters/character_info.h"

#include "characters/air/character_air_controller.h"
#include "characters/animation/character_animator_motion.h"
#include "characters/character.h"
#include "characters/emotes/character_dance.h"
#include "characters/visibility/character_outline.h"
#include "combat/attacks/auto_attack_handler.h"
#include "combat/backpack/backpack.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/backpack/backpack_coin.h"
#include "combat/backpack/backpack_daily_key.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/supplies/character_supply_handler.h"
#include "engine/physics/character_controller.h"

namespace holdout {

namespace {

constexpr float kStandingSpeed = 0.01f;

// Gives null both when the backpack returns no section for the type and when the section is of
// another class, so callers of the getters below must be ready for null.
template <class Section>
Section* SectionOf(Backpack& backpack, LootGenericType type) {
  return dynamic_cast<Section*>(backpack.GetBackpackByType(type));
}

}  // namespace

CharacterInfo::CharacterInfo(Character& character, Backpack& backpack)
    : transform(character.Object()),
      characterController(character.GetComponent<CharacterController>()),
      backpack(backpack),
      characterOutline(character.GetComponent<CharacterOutline>()),
      autoAttackHandler(character.GetComponent<AutoAttackHandler>()),
      motionAnimator(character.GetComponent<CharacterAnimatorMotion>()),
      characterSupplyHandler(character.GetComponent<CharacterSupplyHandler>()),
      characterAirController(character.GetComponent<CharacterAirController>()),
      characterForcedDance(character.GetComponent<CharacterForcedDance>()),
      characterDance(character.GetComponent<CharacterDance>()),
      extents(characterController->Radius(), characterController->Height() / 2,
              K_CH_RAYCAST_Z_EXNTENT) {}

// The controller's center is added to the position as an offset, with no rotation or scale applied
// here.
Vec3 CharacterInfo::CenterPosition() const {
  return transform->Position() + characterController->Center();
}

Vec3 CharacterInfo::Velocity() const { return characterController->Velocity(); }

BackpackWeapon* CharacterInfo::GetBackpackWeapon() const {
  return SectionOf<BackpackWeapon>(*backpack, LootGenericType::Weapon);
}

BackpackAmmo* CharacterInfo::GetBackpackAmmo() const {
  return SectionOf<BackpackAmmo>(*backpack, LootGenericType::Ammo);
}

BackpackSupply* CharacterInfo::GetBackpackSupply() const {
  return SectionOf<BackpackSupply>(*backpack, LootGenericType::Supply);
}

BackpackCoin* CharacterInfo::GetBackpackCoin() const {
  return SectionOf<BackpackCoin>(*backpack, LootGenericType::Coin);
}

BackpackDailyKey* CharacterInfo::GetBackpackDailyKey() const {
  return SectionOf<BackpackDailyKey>(*backpack, LootGenericType::DailyKey);
}

bool CharacterInfo::IsVisible() const { return characterOutline->IsVisible(); }

bool CharacterInfo::IsAttacking() const { return autoAttackHandler->IsAttacking(); }

bool CharacterInfo::IsMoving() const { return Length(Velocity()) > kStandingSpeed; }

// Every stage except Landing counts as being in the air, so whenever IsOnPlaner is true this is
// true as well.
bool CharacterInfo::InAir() const {
  return characterAirController->CurrentStage() != CharacterAirController::Stage::Landing;
}

bool CharacterInfo::IsOnPlaner() const {
  return characterAirController->CurrentStage() == CharacterAirController::Stage::PlanerFlight;
}

// Character::Attack and AttackByHand check this first and do nothing while it holds. IsDancing
// asks a different part and does not block them.
bool CharacterInfo::IsLocked() const { return characterForcedDance->IsDancing(); }

bool CharacterInfo::IsDancing() const { return characterDance->IsDancing(); }

}  // namespace holdout
