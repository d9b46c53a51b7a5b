/*
 * Carries out the orders given to a character: changing, aiming and firing weapons, moving,
 * turning and picking up loot. A weapon change runs from SetCurrentWeapon through TakeWeapon to
 * ResetWeaponTo, which puts the old weapon away before placing the new one. An unarmed character
 * holds a lazily created empty weapon, so attack and aim orders have a weapon to go to. Magazine
 * and timer widgets are driven for the local player alone.
 */
#include "characters/character.h"

#include "characters/animation/animation_parameters.h"
#include "characters/animation/character_points_of_interest.h"
#include "characters/character_settings.h"
#include "characters/disguise/box_equipper.h"
#include "characters/motion/character_motion.h"
#include "characters/visibility/character_outline.h"
#include "characters/widgets/character_magazine.h"
#include "characters/widgets/match_hud.h"
#include "combat/attacks/auto_attack_handler.h"
#include "combat/backpack/backpack.h"
#include "combat/loot/definitions/loot_definition.h"
#include "combat/loot/pickups/loot.h"
#include "combat/magazines/magazine_case.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_by_animator_id.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/animation/animator.h"
#include "gui/hud/backpack_hud_element.h"
#include "gui/widgets/ground_timer.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

// Only the heading is filled in. The other two angles stay zero, so a target above or below turns
// the character without tilting it.
Vec3 AnglesTowards(Vec3 offset) { return {0, CharacterMotion::HeadingOf(offset), 0}; }

}  // namespace

// Gives an unarmed character the empty weapon on first use, without the gun change animation that
// TakeWeapon triggers. Throw, EnableShooting and DisableShooting test the field directly instead,
// so they do not create one.
Weapon& Character::CurrentWeapon() {
  if (!currentWeapon) currentWeapon = CreateEmptyWeapon();
  return *currentWeapon;
}

void Character::SetCurrentWeapon(Weapon* value) {
  Weapon& weapon = value != nullptr ? *value : CreateEmptyWeapon();
  // Compared by address. Passing null twice yields the same empty weapon, so the second call
  // neither replays the animation nor resets the magazine bar.
  if (&weapon == currentWeapon) return;
  TakeWeapon(weapon);
  if (isLocalPlayer) characterMagazine->ResetMagazineBar();
}

Weapon& Character::CreateEmptyWeapon() {
  // Made once and kept for reuse; SetCurrentWeapon relies on getting the same object back each
  // time.
  if (emptyWeapon) return *emptyWeapon;
  WeaponsController& catalogue = GameManager::Instance().GetWeaponsController();
  emptyWeapon = catalogue.CreateHandHeldWeaponByType(WeaponType::None, Object());
  emptyWeapon->TakeWeapon(*this, weaponsHolders, true);
  if (isLocalPlayer) characterMagazine->ResetMagazineBar();
  return *emptyWeapon;
}

void Character::TakeWeapon(Weapon& weapon) {
  animator->SetTrigger(AnimationParameters::CHANGE_GUN);
  // Dropping the backpack at death changes weapons too, and a corpse holds none.
  animator->SetBool(AnimationParameters::IS_HIDED, isDead);
  ResetWeaponTo(&weapon);
  // A weapon change turns the outline on only outside both a box and a house; otherwise it would
  // give away a disguised or sheltered character.
  characterOutline->SetActive(boxEquipper->CurrentBoxType() == BoxType::None && !currentHouse);

  if (IMagazineCase* magazine = weapon.GetMagazineCase()) {
    // The floor of 1 keeps a magazine with no capacity from dividing by zero. The cast on the next
    // line makes the division a float one: 15 rounds of 30 give 0.5, where integers would give 0.
    const int capacity = std::max(magazine->MaxAmmoAmount(), 1);
    ReloadMagazine(static_cast<float>(magazine->CurrentAmmoAmount()) / capacity);
    if (magazine->IsNeedReload()) magazine->StartReload();
  }
  UpdateAimState();
}

// The order matters. The old weapon is parented to the character and switched off while
// currentWeapon still points to it, and the animator is updated after the assignment because it
// reads the new value.
void Character::ResetWeaponTo(Weapon* weapon) {
  ChooseWeapon(currentWeapon, &Object(), false);
  currentWeapon = weapon;
  UpdateAnimatorForWeapon();
  ChooseWeapon(weapon, weaponsHolders.empty() ? nullptr : weaponsHolders.front().Get(), true);
}

void Character::ChooseWeapon(Weapon* weapon, SceneObject* parent, bool active) {
  // Null is normal here: a character that has held nothing yet has no old weapon to put away.
  if (weapon == nullptr) return;
  weapon->Object().SetParent(parent, Keep::LocalPose);
  weapon->Object().ResetLocalPose();
  weapon->Object().SetActive(active);
  weapon->TakeWeapon(*this, weaponsHolders, active);
}

void Character::UpdateAnimatorForWeapon() {
  const WeaponType held = currentWeapon ? currentWeapon->GetWeaponType() : WeaponType::None;
  animator->SetInteger(AnimationParameters::HANDS_ID, WeaponByAnimatorID::GetID(held));
  animator->SetBool(AnimationParameters::LONG_RELOADING,
                    held == WeaponType::AWP || held == WeaponType::DualUzi);
}

void Character::Attack(bool attacked, InputData inputData) {
  if (info.IsLocked()) return;
  // A dead or swimming character does not fire, but still stops looking around. A locked one does
  // neither.
  if (!isDead && !isInWater) CurrentWeapon().Attack(attacked, inputData);
  StopLookingAround();
}

void Character::StopLookingAround() {
  if (characterPointsOfInterest) characterPointsOfInterest->SetCanFocus(false);
}

void Character::AttackByHand() {
  if (!info.IsLocked()) autoAttackHandler->AttackByHand();
}

bool Character::IsAiming() const { return animator->GetBool(AnimationParameters::AIMING); }

// The animator's flag is the aiming state itself, with no copy kept here. Aiming and running
// exclude each other, and the early return keeps a repeated value from firing the state trigger
// again.
void Character::SetIsAiming(bool value) {
  if (value == IsAiming()) return;
  animator->SetBool(AnimationParameters::AIMING, value);
  characterMotion->SetIsRunning(!value);
  UpdateAimState();
}

void Character::SetAimingActivated(bool value) {
  SetIsAiming(value);
  // The weapon is told even when the flag already had this value and SetIsAiming returned early.
  CurrentWeapon().SetAimingActivated(value);
}

void Character::UpdateAim(InputData inputData) { CurrentWeapon().UpdateAim(inputData); }

void Character::UpdateAimState() { animator->SetTrigger(AnimationParameters::AIM_STATE_CHANGED); }

void Character::Throw() {
  if (currentWeapon) currentWeapon->Throw();
}

void Character::EnableShooting() {
  if (currentWeapon) currentWeapon->EnableShooting();
}

void Character::DisableShooting() {
  if (currentWeapon) currentWeapon->DisableShooting();
}

void Character::ToBatte() {
  characterMotion->SetIsInBattle(true);
  characterMotion->SetIsVisibleInTrees(true);
}

void Character::EnableAutoAtack(bool value) { autoAttackHandler->SetEnabled(value); }

void Character::EnableMotion(bool value) { characterMotion->SetEnabled(value); }

Vec3 Character::Direction() const { return characterMotion->Direction(); }

float Character::MaxSpeed() const { return characterMotion->MaxSpeed(); }

float Character::CurrentSpeed() const { return characterMotion->CurrentSpeed(); }

bool Character::IsMotionInteracted() const { return characterMotion->IsMoving(); }

// Factors multiply, so several freezes can overlap and end in any order: 0.5 and then 0.8 leave
// 0.4 of the speed, and Unfreeze(0.5) brings it to 0.8.
void Character::Freeze(float speedFactor) {
  characterMotion->SetSpeedFactor(characterMotion->SpeedFactor() * speedFactor);
}

// Needs the same factor that was given to Freeze, and it must not be zero, since its reciprocal is
// used.
void Character::Unfreeze(float speedFactor) { Freeze(1 / speedFactor); }

void Character::MoveToPosition(bool move, Vec3 point) {
  characterMotion->ApplyMoveInteraction(move, point - Position());
}

void Character::RotateToPosition(bool rotating, Vec3 point) {
  characterMotion->ApplyRotateInteraction(rotating, AnglesTowards(point - Position()));
}

void Character::AttackToPosition(Vec3 point) {
  // The attack is handed to the turn as a callback instead of being made here. When it runs, it
  // locks the rotation and ends the turning before it fires. The point is captured by value, as
  // the argument is gone by then.
  characterMotion->ApplyRotateInteraction(true, AnglesTowards(point - Position()), [this, point] {
    characterMotion->SetRotationLocked(true);
    characterMotion->SetIsRotating(false);
    Attack(true, {point, false});
  });
}

// The deviation shifts the aim only when the interaction starts. Its end releases the attack at
// the bare point, without a turn.
void Character::ApplyInteractedAtPositionWithDeviation(bool interacted, Vec3 point,
                                                       Vec3 deviation) {
  if (interacted) {
    AttackToPosition(point + deviation);
  } else {
    Attack(false, {point, false});
  }
}

void Character::PickUpLoot(Loot& loot) { backpack->PickUpLoot(loot); }

bool Character::IsPickUpLootAvailable(Loot& loot) {
  const bool available = backpack->IsPickUpLootAvailable(loot.BoundLootDefinition().GetLootType());
  // Asking has a side effect: a refusal also makes the local player's backpack HUD respond, so
  // this is more than a query.
  if (!available && isLocalPlayer) {
    Hud<BackpackHUDElement>(HUDElementType::Backpack).ApplyNoPlaceInSlotsResponce();
  }
  return available;
}

Vec3 Character::GetLootThrowSpeed() const {
  // Forward and up in equal parts give a 45 degree throw. Normalizing keeps the total at
  // lootThrowSpeed: a speed of 10 becomes about 7.07 along each.
  return Normalized(Object().Forward() + Object().Up()) * characterSettings->lootThrowSpeed;
}

void Character::SetTimerVisibility(bool visible) {
  if (isLocalPlayer) characterTimer->SetVisibility(visible);
}

void Character::SetTimerProgress(float progress) {
  if (isLocalPlayer) characterTimer->SetProgress(progress);
}

// Progress is a share of the full magazine, from 0 for empty to 1 for full, as TakeWeapon computes
// it.
void Character::ReloadMagazine(float progress) {
  if (isLocalPlayer) characterMagazine->FillMagazine(progress);
}

void Character::UpdateMagazineGUI() {
  if (isLocalPlayer) characterMagazine->ConsumeKit();
}

}  // namespace holdout
