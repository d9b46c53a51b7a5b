/*
 * Places the match camera in each late update, at an offset called delta from the object it
 * follows. In the air, delta and the tilt come from height bands; on the ground the camera moves
 * towards its target at a limited speed while zoom requests animate delta. A death starts a
 * countdown, after which the camera flies to another character and then chases that one. All of
 * this reads the settings that Initialize picks for the camera type, so it has to succeed first.
 */
#include "match/camera/transform_follower.h"

#include "characters/character.h"
#include "characters/widgets/match_hud.h"
#include "core/behaviour/collider_link.h"
#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/frame/camera.h"
#include "engine/system/time.h"
#include "gui/hud/after_death_notification_hud_element.h"
#include "gui/map/mini_map_hud_element.h"

namespace holdout {

namespace {

constexpr float kSearchRadius = 500;
constexpr float kArrivalDistance = 0.1f;
constexpr float kSpectatorTurnSpeed = 30;  ///< Degrees per second.

// Accepts null, and gives null for an object that carries no Character, so callers need a single
// check.
const Character* CharacterOn(const SceneObject* object) {
  return object != nullptr ? object->GetComponent<Character>() : nullptr;
}

void IntroduceAfterDeath(const SceneObject& target) {
  HideHud(HUDElementType::AfterDeath);
  auto& panel = Hud<AfterDeathNotificationHUDElement>(HUDElementType::AfterDeath);
  if (const Character* character = CharacterOn(&target)) {
    panel.SetValues(character->GetNickname(), character->FragsCount());
  } else {
    panel.SetValues(target.Name(), 0);
  }
}

}  // namespace

void TransformFollower::Describe(Fields<TransformFollower>& fields) {
  fields.Add("currentCamera", &TransformFollower::currentCamera).Required();
  fields.Add("cameraSettings", &TransformFollower::cameraSettings).Required();
  fields.Add("transformFollowersSettings", &TransformFollower::transformFollowersSettings);
}

void TransformFollower::OnEnable() {
  Object().SetPose(kZero, kNoRotation);
  isInHouse = false;
  // Makes Chase use the landing speed until the camera first stands exactly on its target.
  isJustLanded = true;
  Initialize();
}

void TransformFollower::Initialize() {
  const auto* found = transformFollowersSettings.TryGetValue(cameraSettings->typeOfCamera);
  // Without an entry for this camera type the state stays as it was; if no settings were ever
  // found, OnLateUpdate does nothing.
  if (found == nullptr) return;
  settings = *found;

  // The plain ground view is the lower end of the last air band, where progress is 1, so the end
  // of the drop and the ground share the same angle and distance.
  const auto& lowest = settings->inAirCameraPositionsList.back();
  initialZoom = Tilt(lowest.angleCurve.Evaluate(1)) * -kForward * lowest.distanceCurve.Evaluate(1);
  delta = currentInitialZoom = startZoom = finalZoom = currentZoom = initialZoom;
  // Puts the zoom animation at its end. AnimateZoom may still take one step, which changes nothing
  // because the start and final zoom are equal.
  animationTime = settings->timeOfZoomAnimation;
  cameraFieldOfView = settings->defaultCameraFieldOfView;
  inAir = false;
  fallAccelerationTargetOffset = fallAccelerationOffset = 0;

  isSpectating = movingToNewTarget = false;
  currentSwitchCountDown = 0;
}

Quat TransformFollower::Tilt(float angle) const {
  return Euler(Vec3{angle, 0, 0} + settings->rotationOffset);
}

void TransformFollower::OnLateUpdate() {
  if (!settings) return;
  const float deltaTime = CustomDeltaTime();
  // Closes a share of the remaining gap each time, so the offset slows down as it nears its
  // target.
  currentOffSet = Lerp(currentOffSet, targetOffSet, settings->defaultOffsetSpeed * Time::Delta());
  if (isSpectating) UpdateSpectating(deltaTime);

  if (inAir) {
    if (transformToTrack) UpdateCameraRelativePosition(deltaTime);
  } else {
    ApplyInitialCameraFieldOfView(deltaTime);
    if (movingToNewTarget) {
      FlyToNewTarget();
    } else if (transformToTrack) {
      Chase(deltaTime);
    }
  }
  // Runs after the camera has moved, so a zoom step shows in the next frame. In the air it has no
  // visible effect, since UpdateCameraRelativePosition sets delta anew before using it.
  AnimateZoom(deltaTime);
}

// The drop

void TransformFollower::SwitchAirMode(bool isInAir) {
  inAir = isInAir;
  // The bands are only ever walked downwards, so a new drop has to start again from the first.
  if (isInAir) currentInAirCameraPositionsIndex = 0;
}

void TransformFollower::ApplyOnAccelerationCameraState(float appliedOffset) {
  fallAccelerationTargetOffset = settings->cameraOffsetByAccelerationCurve.Evaluate(appliedOffset);
  // The floor of 1 keeps the angle positive; ApplyInitialCameraFieldOfView returns early for
  // values of zero or less.
  cameraFieldOfView =
      std::max(settings->perspectiveByAccelerationCurve.Evaluate(appliedOffset), 1.0f);
}

void TransformFollower::UpdateCameraRelativePosition(float deltaTime) {
  currentCamera->SetFieldOfView(cameraFieldOfView);
  const Vec3 followed = transformToTrack->Position();
  const auto& band = GetCurrentInAirCameraPositions(followed.y);
  const float progress = GetInAirCameraPositionsProgress(followed.y);
  // The limited rate keeps a sudden change in the dive from making the camera jump.
  fallAccelerationOffset = MoveTowards(fallAccelerationOffset, fallAccelerationTargetOffset,
                                       settings->maxFallAccelerationDeltaOffset * deltaTime);

  const Quat rotation = Tilt(band.angleCurve.Evaluate(progress));
  // Points from the followed object to the camera, so the dive offset changes the distance along
  // the line of sight. The offset is left out of delta.
  const Vec3 back = rotation * -kForward;
  delta = back * band.distanceCurve.Evaluate(progress);
  Object().SetPose(followed + delta + back * fallAccelerationOffset, rotation);
}

const TransformFollowerSettings::InAirCameraPositions&
TransformFollower::GetCurrentInAirCameraPositions(float height) {
  const auto& bands = settings->inAirCameraPositionsList;
  const size_t below = currentInAirCameraPositionsIndex + 1;
  // Moves down by at most one band per call and never back up, so the list must be ordered from
  // high to low. With limits of 300 and 100, a height of 90 switches from the first band to the
  // second, and a later climb to 120 stays there.
  if (below < bands.size() && height < bands[below].maxHeight)
    currentInAirCameraPositionsIndex = below;
  return bands[currentInAirCameraPositionsIndex];
}

// Runs from 0 at the top of the band to 1 at its bottom: between 300 and 100, a height of 150
// gives 1 - 50 / 200 = 0.75. The last band ends at minInAirHeight. It uses the band index that
// GetCurrentInAirCameraPositions has just brought up to date, so call that first. The result is
// not clamped.
float TransformFollower::GetInAirCameraPositionsProgress(float height) const {
  const auto& bands = settings->inAirCameraPositionsList;
  const size_t below = currentInAirCameraPositionsIndex + 1;
  const float top = bands[currentInAirCameraPositionsIndex].maxHeight;
  const float bottom = below < bands.size() ? bands[below].maxHeight : settings->minInAirHeight;
  return 1 - (height - bottom) / (top - bottom);
}

// On the ground

void TransformFollower::ApplyInitialCameraFieldOfView(float deltaTime) {
  if (cameraFieldOfView <= 0 || cameraFieldOfView == settings->defaultCameraFieldOfView) return;
  currentCamera->SetFieldOfView(cameraFieldOfView);
  cameraFieldOfView = MoveTowards(cameraFieldOfView, settings->defaultCameraFieldOfView,
                                  settings->maxCameraDeltaFieldOfView * deltaTime);
}

void TransformFollower::Chase(float deltaTime) {
  const Vec3 target = transformToTrack->Position() + delta + currentOffSet + eventShakeOffset;
  // The exact comparison can succeed because MoveTowards ends on the target itself once a step
  // covers the gap.
  if (Position() == target) isJustLanded = false;
  const float speed = isJustLanded ? settings->afterLandingOffsetSpeed : settings->zoomSpeed;
  Object().SetPosition(MoveTowards(Position(), target, speed * deltaTime));
}

void TransformFollower::MovingZoom(bool isMoving, Vec3 movingDirection) {
  characterIsMoving = isMoving;
  // A character that stops leaves zero as the target, and OnLateUpdate eases the offset back to
  // it.
  targetOffSet = kZero;
  if (!isMoving) return;
  targetOffSet = movingDirection * settings->maxOffset;
  // The two parts of maxYOffset are the lower and upper limit for z: with a range of -2 to 3, an
  // offset of 4 becomes 3.
  targetOffSet.z = Clamp(targetOffSet.z, settings->maxYOffset.x, settings->maxYOffset.y);
}

// Zoom

void TransformFollower::ZoomTo(Vec3 zoom) {
  animationTime = 0;
  // Starting from the zoom reached so far lets a new request take over in mid-animation without a
  // jump.
  startZoom = currentZoom;
  finalZoom = zoom;
}

void TransformFollower::AnimateZoom(float deltaTime) {
  // The test comes before the time is added, so the last step reads the curve at or beyond 1: with
  // a duration of 0.5, going from 0.49 to 0.51 evaluates 1.02, and the next call stops here.
  if (animationTime > settings->timeOfZoomAnimation) return;
  animationTime += deltaTime;
  const float eased = settings->curve.Evaluate(animationTime / settings->timeOfZoomAnimation);
  // Unclamped, so a curve that rises above 1 can swing past the final zoom and come back.
  delta = currentZoom = LerpUnclamped(startZoom, finalZoom, eased);
}

Vec3 TransformFollower::OutdoorZoom() const {
  return currentInitialZoom * (characterIsMoving ? settings->movingZoom : 1);
}

void TransformFollower::ChangeInitialZoom(float factor) {
  const Vec3 zoom = initialZoom * factor;
  // Repeating the same factor must not restart the animation.
  if (Approximately(zoom, currentInitialZoom)) return;
  currentInitialZoom = zoom;
  // Indoors the new zoom is only stored; SwitchInitialZoom(false) picks it up through OutdoorZoom.
  if (!isInHouse) ZoomTo(OutdoorZoom());
}

void TransformFollower::SwitchInitialZoom(bool isInitialZoom) {
  isInHouse = isInitialZoom;
  ZoomTo(isInHouse ? initialZoom : OutdoorZoom());
}

void TransformFollower::SetZoom(float zoom) { ZoomTo(currentInitialZoom * zoom); }

void TransformFollower::PlayVictoryZooming() { ZoomTo(settings->victoryTargetZoom); }

void TransformFollower::ResetCamera() {
  ChangeInitialZoom(1);
  // Needed as well as the line above, which starts no animation when the factor is unchanged or
  // the player is indoors.
  SetZoom(1);
  characterIsMoving = false;
  currentOffSet = targetOffSet = kZero;
}

// Spectating

SceneObject* TransformFollower::EnableDeathState(SceneObject* killer, bool isMine) {
  // A killer that is the followed object itself, or has no Character, cannot be watched, and the
  // closest living character is taken instead.
  const bool isWatchable = killer != transformToTrack && CharacterOn(killer) != nullptr;
  newTarget = isWatchable ? killer : GetClosestTarget();
  if (isMine && newTarget) IntroduceAfterDeath(*newTarget);

  isSpectating = true;
  movingToNewTarget = false;
  currentSwitchCountDown = settings->switchCameraCountdown;
  ResetCamera();
  // Has to follow ResetCamera, which would otherwise put the zoom back to 1.
  SetZoom(settings->deathZoom);
  return newTarget;
}

void TransformFollower::UpdateSpectating(float deltaTime) {
  // A death in mid-air leaves the camera at the tilt of the drop.
  Object().SetRotation(
      RotateTowards(Rotation(), LookRotation(-initialZoom), kSpectatorTurnSpeed * deltaTime));

  // The countdown causes one switch when it runs out. From then on the camera moves on by itself
  // only when the object it follows no longer exists.
  if (currentSwitchCountDown > 0) {
    currentSwitchCountDown -= deltaTime;
    if (currentSwitchCountDown <= 0) SwitchCamera();
  } else if (!transformToTrack) {
    SwitchCamera();
  }
}

void TransformFollower::SwitchCamera() {
  const Character* character = CharacterOn(newTarget);
  // The chosen target may have died or vanished during the countdown, so it is checked again here.
  if (character == nullptr || character->IsDead()) newTarget = GetClosestTarget();
  if (!newTarget) return;

  transformToTrack = newTarget;
  movingToNewTarget = true;
  currentOffSet = targetOffSet = kZero;
  Hud<MiniMapHUDElement>(HUDElementType::MiniMap).ApplyCharacterTransform(newTarget);
  if (const Character* watched = CharacterOn(newTarget)) {
    Hud<AfterDeathNotificationHUDElement>(HUDElementType::AfterDeath)
        .SetWatched(watched->GetNickname(), watched->FragsCount());
  }
}

void TransformFollower::FlyToNewTarget() {
  movingToNewTarget = newTarget != nullptr;
  if (!movingToNewTarget) return;
  // Read anew in each frame, so the flight keeps up with a moving target. Coming within
  // kArrivalDistance hands over to Chase.
  const Vec3 target = newTarget->Position() + delta;
  Object().SetPosition(MoveTowards(Position(), target, settings->switchCameraMovingSpeed));
  movingToNewTarget = Distance(Position(), target) >= kArrivalDistance;
}

SceneObject* TransformFollower::GetClosestTarget() const {
  // The search is centred on the followed object, or on the camera if that is gone, but candidates
  // are ranked by their distance to the camera.
  const Vec3 center = transformToTrack ? transformToTrack->Position() : Position();
  const Character* closest = nullptr;
  for (const Collider* collider :
       Physics::OverlapSphere(center, kSearchRadius, LayerManager::CharacterMask())) {
    const ColliderLink* link = collider->GetComponent<ColliderLink>();
    const Character* candidate = link != nullptr ? link->GetEventHandler<Character>() : nullptr;
    if (candidate == nullptr || candidate->IsDead() || &candidate->Object() == transformToTrack)
      continue;
    if (closest == nullptr ||
        Distance(candidate->Position(), Position()) < Distance(closest->Position(), Position())) {
      closest = candidate;
    }
  }
  // With no other living character in range the camera stays with the object it has, which can be
  // null.
  return closest != nullptr ? &closest->Object() : transformToTrack.Get();
}

}  // namespace holdout
