/*
 * Plays one shake at a time by scaling a fixed direction with a curve and handing the result to
 * the camera's follower. A request picks the curve and duration for its type, and the updates
 * advance it. The curve pointer also tells whether a shake is running.
 */
#include "match/camera/camera_shake.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "match/camera/transform_follower.h"

namespace holdout {

void CameraShake::Describe(Fields<CameraShake>& fields) {
  fields.Add("transformFollower", &CameraShake::transformFollower).Required();
  fields.Add("shootingCurve", &CameraShake::shootingCurve);
  fields.Add("hittingCurve", &CameraShake::hittingCurve);
  fields.Add("explosionCurve", &CameraShake::explosionCurve);
  fields.Add("shakeTimeShooting", &CameraShake::shakeTimeShooting);
  fields.Add("shakeTimeHitting", &CameraShake::shakeTimeHitting);
  fields.Add("shakeTimeExplosion", &CameraShake::shakeTimeExplosion);
  fields.Add("shakePriorities", &CameraShake::shakePriorities);
}

// The rank is the index in the list, so a lower number is stronger. A type that is not listed gets
// -1, ahead of index 0.
int CameraShake::RankOf(ShakeType type) const {
  const auto found = std::ranges::find(shakePriorities, type);
  return found != shakePriorities.end() ? static_cast<int>(found - shakePriorities.begin()) : -1;
}

void CameraShake::ShakeInDirection(Vec3 shakeDirection, ShakeType type) {
  // With the order Explosion, Hitting, Shooting, a running Hitting has rank 1: Shooting, at 2, is
  // ignored, and Explosion, at 0, replaces it from the start.
  if (currentCurve != nullptr && RankOf(type) >= RankOf(currentShakeType)) return;
  currentShakeType = type;
  timeFromStart = 0;
  direction = Normalized(shakeDirection);
  switch (type) {
    case ShakeType::Shooting:
      currentCurve = &shootingCurve;
      shakeTime = shakeTimeShooting;
      break;
    case ShakeType::Hitting:
      currentCurve = &hittingCurve;
      shakeTime = shakeTimeHitting;
      break;
    case ShakeType::Explosion:
      currentCurve = &explosionCurve;
      shakeTime = shakeTimeExplosion;
      break;
  }
}

void CameraShake::OnUpdate() {
  if (currentCurve == nullptr) return;
  timeFromStart += CustomDeltaTime();
  transformFollower->SetShakeOffset(
      direction * currentCurve->Evaluate(InverseLerp(0, shakeTime, timeFromStart)));
  // Cleared only after the offset for the end has been sent; otherwise the follower would be left
  // with that of the frame before.
  if (timeFromStart >= shakeTime) currentCurve = nullptr;
}

}  // namespace holdout
