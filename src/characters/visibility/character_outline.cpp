/*
 * Switches and tints the silhouettes of a character and its held weapon, shows an icon for the
 * local player, and runs a deadline after which a character in a box is hidden again. `Initialize`
 * has to come first, since it makes the icon and gives the body its material. The weapon's
 * silhouette is looked up afresh on each use and may be null. `CustomUpdate` moves both
 * silhouettes and checks `hideTime`.
 */
#include "characters/visibility/character_outline.h"

#include <limits>

#include "characters/character.h"
#include "characters/character_settings.h"
#include "characters/disguise/box_equipper.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/weapons/weapon.h"
#include "core/rendering/silhouette_renderer.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/system/time.h"
#include "match/camera/transform_follower.h"

namespace holdout {

void CharacterOutline::Describe(Fields<CharacterOutline>& fields) {
  fields.Add("silhouetteRenderer", &CharacterOutline::silhouetteRenderer).Required();
  fields.Add("allySilhouetteMaterial", &CharacterOutline::allySilhouetteMaterial);
  fields.Add("enemySilhouetteMaterial", &CharacterOutline::enemySilhouetteMaterial);
}

// Only the local player gets an icon. `bushIcon` stays null on other characters, which is why
// later uses test it first.
void CharacterOutline::Initialize() {
  if (character->IsLocalPlayer()) {
    bushIcon = Instantiate(*character->GetCharacterSettings().bushIconPrefab,
                           &character->GetCharacterScreenFollower()->BushIconRoot());
    bushIcon->SetActive(false);
  }
  silhouetteRenderer->SetMaterial(SilhouetteMaterial());
}

const std::shared_ptr<Material>& CharacterOutline::SilhouetteMaterial() const {
  // Nobody is an ally, and in the enemies' colour the player could not tell itself from them.
  const bool isFriendly = character->IsAlly() || character->IsLocalPlayer();
  return isFriendly ? allySilhouetteMaterial : enemySilhouetteMaterial;
}

SilhouetteRenderer* CharacterOutline::WeaponSilhouette() const {
  const Weapon* weapon = character->HeldWeapon();
  return weapon != nullptr ? weapon->WeaponSilhouette() : nullptr;
}

void CharacterOutline::SetActive(bool isActive) {
  // Only switching on is refused for the dead; switching off still goes through, so an outline can
  // be cleared after death.
  if (isActive && character->IsDead()) return;
  silhouetteRenderer->SetEnabled(isActive);
  if (SilhouetteRenderer* weapon = WeaponSilhouette()) {
    weapon->SetEnabled(isActive);
    // The body keeps the material from `Initialize`, but the weapon in hand can differ from call
    // to call, so it is given one at each switch-on.
    if (isActive) weapon->SetMaterial(SilhouetteMaterial());
  }
}

void CharacterOutline::UpdateHideTime(float bushHideTimeAfterShot) {
  // Each call replaces the deadline: with a delay of 2, shots at 10 and 11 seconds hide at 13, not
  // at 12.
  hideTime = Time::Now() + bushHideTimeAfterShot;
}

// No time is greater than infinity, so this disarms the check in `CustomUpdate`.
void CharacterOutline::ResetHideTime() { hideTime = std::numeric_limits<float>::infinity(); }

void CharacterOutline::SetVisibilityIconState(bool state) {
  if (bushIcon) bushIcon->SetActive(state && !character->GetTransformFollower()->InAir());
}

void CharacterOutline::TryToSetOutlineColor(bool state) { character->SetIsVisible(state); }

bool CharacterOutline::IsVisible() const { return bushIcon && !bushIcon->IsActiveSelf(); }

void CharacterOutline::CustomUpdate(float /*deltaTime*/) {
  // Disarmed before acting, so a deadline fires once. `hideTime` starts at 0, so an update can
  // also pass here before a shot was ever reported.
  if (Time::Now() > hideTime) {
    ResetHideTime();
    if (character->GetBoxEquipper().CurrentBoxType() != BoxType::None) {
      character->SetIsVisible(false);
    }
  }
  silhouetteRenderer->UpdatePosition();
  if (SilhouetteRenderer* weapon = WeaponSilhouette()) weapon->UpdatePosition();
}

}  // namespace holdout
