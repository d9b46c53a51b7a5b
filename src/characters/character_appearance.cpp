/*
 * Shows and hides a character and passes emotes and effects on to the parts that play them.
 * SetIsVisible is the central switch: it keeps isVisible in step with the outline, meshes, held
 * weapon and effects. Reveal forces it on after a shot and stamps the time that IsShooting reads.
 * Bushes work through UpdateVisibility, which hands the character to its current bush set, while
 * houses come in through OnHiderVisibilityUpdated, which switches the outline and the screen
 * follower and leaves isVisible alone.
 */
#include "characters/character.h"

#include "characters/character_settings.h"
#include "characters/disguise/box_equipper.h"
#include "characters/effects/character_vfx.h"
#include "characters/emotes/character_dance.h"
#include "characters/emotes/character_emodji.h"
#include "characters/emotes/character_graffity.h"
#include "characters/motion/character_motion.h"
#include "characters/visibility/character_outline.h"
#include "characters/widgets/character_ground_circle.h"
#include "characters/widgets/character_screen_follower.h"
#include "combat/weapons/weapon.h"
#include "core/rendering/silhouette_renderer.h"
#include "engine/system/time.h"
#include "match/camera/transform_follower.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"
#include "match/world/plants/bush_set.h"

namespace holdout {

namespace {

/// How long a shot counts as shooting. Nothing else says when a fighter shoots, and without it
/// the shot marks, the bots' hearing and the hand attack's pause would never notice one.
constexpr float kShotEchoTime = 0.4f;

}  // namespace

void Character::SetIsVisible(bool value) {
  if (value == isVisible) return;
  isVisible = value;
  characterOutline->SetActive(value);
  silhouetteRenderer->SetMeshesVisibility(value);
  ShowHeldWeapon(value);
  if (!isLocalPlayer) characterGroundCircle->SetActive(value);
  // A dead character's meshes, outline and weapon still follow the value, but the screen follower
  // and walking effect stay as they are, so turning visible again cannot bring them back on a
  // corpse.
  if (isDead) return;

  if (characterScreenFollower) characterScreenFollower->Object().SetActive(value);
  ShowWalkingVfx(value);
}

void Character::ShowHeldWeapon(bool show) {
  if (!currentWeapon) return;
  if (SilhouetteRenderer* meshes = currentWeapon->WeaponSilhouette()) {
    meshes->SetMeshesVisibility(show);
  }
}

void Character::ShowOutline(bool show) { characterOutline->SetActive(show); }

void Character::SetBushSet(BushSet* bushSet) { currentBushSet = bushSet; }

bool Character::IsVisibleInTrees() const { return characterMotion->IsVisibleInTrees(); }

void Character::SetIsInLeaves(bool value) {
  isInLeaves = value;
  if (value) characterVFX->ShowInLeavesVfx();
}

void Character::SetVisibilityIconState(bool state) {
  characterOutline->SetVisibilityIconState(state);
}

// Besides the local player, this is true for the one character the transform follower is tracking.
bool Character::ShouldSwitchVisibility() const {
  return isLocalPlayer || (transformFollower && transformFollower->TransformToTrack() == &Object());
}

void Character::UpdateVisibility() {
  if (currentBushSet) currentBushSet->CheckVisibility(*this);
}

bool Character::IsShooting() const { return Time::Now() < shootingUntil; }

void Character::Reveal() {
  // Stamped before the early return, so a shot in the open counts too. A new shot restarts the
  // window: fired at 10.0 it lasts until 10.4, and another at 10.3 moves the end to 10.7.
  shootingUntil = Time::Now() + kShotEchoTime;
  if (!currentBushSet && boxEquipper->CurrentBoxType() == BoxType::None) return;

  characterOutline->UpdateHideTime(characterSettings->bushHideTimeAfterShot);
  SetIsVisible(true);
  if (IsAlly()) characterOutline->SetVisibilityIconState(false);
}

void Character::OnHiderVisibilityUpdated(LocationTriggerHider& sender,
                                         ILocationTriggerHiderHandler* /*handlerToAdd*/,
                                         ILocationTriggerHiderHandler* handlerToRemove) {
  if (!IsAlive()) return;
  // Being the handler removed means this character has left, so it has no house. TakeWeapon reads
  // currentHouse later, when it decides on the outline.
  currentHouse = handlerToRemove == this ? nullptr : sender.ParentHouse();

  // Others inside a house stay hidden until the hider counts at least one visibility disabler; the
  // local player is shown regardless.
  const bool shown = isLocalPlayer || !currentHouse || sender.VisibilityDisablersCount() > 0;
  characterOutline->SetActive(shown);
  if (characterScreenFollower) characterScreenFollower->Object().SetActive(shown);
}

void Character::SpawnEmodji(SpawnImageType spawnImage) { characterEmodji->Spawn(spawnImage); }

void Character::SpawnGraffity(SpawnImageType spawnImage) { characterGraffity->Spawn(spawnImage); }

void Character::TryToDance(DanceType danceType) { characterDance->TryToDance(danceType); }

void Character::ShowWalkingVfx(bool show) { characterVFX->WalkingVFX().SetActive(show); }

void Character::ShowInZoneVfx(bool show) { characterVFX->InZoneVFX().SetActive(show); }

void Character::ShowVictoryVfx() { characterVFX->ShowWinnerVfx(); }

}  // namespace holdout
