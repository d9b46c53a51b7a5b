/*
 * Switches a character between walking and swimming by changing its hit box, height, speed, weapon
 * and animation together. Swim stores the held weapon and applies the changes; Walk and Reset hand
 * the weapon back in two different ways and share RestoreDefaults for the rest. The character's
 * own in-water flag decides which calls take effect.
 */
#include "characters/buffs/character_in_water.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/effects/vfx.h"
#include "combat/weapons/weapon.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "match/world/freezer.h"

namespace holdout {

namespace {

// Keeps the box's width: a size offset of (1, 1.5, 1.3) adds (0, 1.5, 1.3).
Vec3 WithoutX(Vec3 v) { return {0, v.y, v.z}; }

}  // namespace

void CharacterInWater::Describe(Fields<CharacterInWater>& fields) {
  fields.Add("character", &CharacterInWater::character).Required();
  fields.Add("freezer", &CharacterInWater::freezer).Required();
  fields.Add("healthCollider", &CharacterInWater::healthCollider).Required();
  fields.Add("characterController", &CharacterInWater::characterController).Required();
  fields.Add("vfxPrefab", &CharacterInWater::vfxPrefab);
  fields.Add("emptyWeaponPrefab", &CharacterInWater::emptyWeaponPrefab).Required();
  fields.Add("characterHeightRate", &CharacterInWater::characterHeightRate);
  fields.Add("sizeOffSet", &CharacterInWater::sizeOffSet);
  fields.Add("pivotOffSet", &CharacterInWater::pivotOffSet);
}

// The sizes are taken once, before any swim. Swim computes from them and not from the current
// values, so repeated swims never add up.
void CharacterInWater::OnCreate() {
  BaseBehaviour::OnCreate();
  defaultSize = healthCollider->Size();
  defaultPivot = healthCollider->Center();
  defaultHeight = characterController->Height();
}

void CharacterInWater::Swim() {
  // A second water entered before leaving the first would keep the empty hands as the weapon to
  // give back, and slow the swimmer down twice.
  if (character->IsInWater()) return;
  character->SetIsInWater(true);
  character->CurrentAnimator().SetBool(AnimationParameters::SWIMING, true);
  healthCollider->SetSize(defaultSize + WithoutX(sizeOffSet));
  healthCollider->SetCenter(defaultPivot + WithoutX(pivotOffSet));
  characterController->SetHeight(defaultHeight * characterHeightRate);

  // Made on the first swim and reused on later ones.
  if (!emptyWeapon) emptyWeapon = Instantiate(*emptyWeaponPrefab, &Object());
  // Must be read before the next line replaces the weapon in hand.
  weaponToTake = character->CurrentWeapon();
  character->SetCurrentWeapon(emptyWeapon);
  // RestoreDefaults passes the freezer's factor to Unfreeze; it has to be the same there, or the
  // speed does not come back exactly.
  character->Freeze(freezer->SpeedFactor());
  if (vfxPrefab) vfx = VFX::Play(*vfxPrefab, &Object());
}

void CharacterInWater::Walk() {
  // Leaving without having entered would speed the walker up beyond its own pace.
  if (!character->IsInWater()) return;
  if (weaponToTake) character->SetCurrentWeapon(weaponToTake);
  RestoreDefaults();
}

void CharacterInWater::Reset() {
  if (!character->IsInWater()) return;
  character->ResetWeaponTo(weaponToTake);
  RestoreDefaults();
}

void CharacterInWater::RestoreDefaults() {
  character->CurrentAnimator().SetBool(AnimationParameters::SWIMING, false);
  healthCollider->SetSize(defaultSize);
  healthCollider->SetCenter(defaultPivot);
  characterController->SetHeight(defaultHeight);
  character->Unfreeze(freezer->SpeedFactor());
  if (vfx) std::exchange(vfx, nullptr)->Stop();
  // Cleared last, so the character still counts as swimming while its weapon and speed are being
  // restored.
  character->SetIsInWater(false);
}

}  // namespace holdout
