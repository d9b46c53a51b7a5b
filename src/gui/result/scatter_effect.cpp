/*
 * Moves one icon in two stages: outward from its start along a fixed direction, then on to its
 * target. Both stages step once a frame and read their speed from a curve, by the fraction of the
 * way covered. Between them the icon stands still until its synchronizer sets `canFlyToTarget`;
 * without a synchronizer it sets that flag itself.
 */
#include "gui/result/scatter_effect.h"

#include "characters/effects/vfx.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "gui/result/scatter_effect_synchronizer.h"

namespace holdout {

void ScatterEffect::Describe(Fields<ScatterEffect>& fields) {
  fields.Add("vFX", &ScatterEffect::vFX);
  fields.Add("dispersionCurve", &ScatterEffect::dispersionCurve).Required();
  fields.Add("flyToTargetCurve", &ScatterEffect::flyToTargetCurve).Required();
  fields.Add("minDispersionRadius", &ScatterEffect::minDispersionRadius).Required();
  fields.Add("maxDispersionRadius", &ScatterEffect::maxDispersionRadius).Required();
}

void ScatterEffect::Initialize(ScatterEffectSynchronizer& synchronizer, Vec3 burstDirection,
                               Vec3 start, Vec3 target) {
  scatterEffectSynchronizer = synchronizer;
  if (vFX) vFX->Show(false);
  dispersionDistance = Random::Range(minDispersionRadius, maxDispersionRadius);
  direction = burstDirection;
  startPosition = start;
  targetPosition = target;
}

void ScatterEffect::OnEnable() {
  isDispersing = true;
  canFlyToTarget = false;
}

void ScatterEffect::OnUpdate() {
  if (isDispersing) Disperse();
  if (canFlyToTarget) FlyToTarget();
}

void ScatterEffect::Disperse() {
  const float covered = Distance(startPosition, Position());
  // The curve gives a speed, not a position, so it must be above 0 at fraction 0, or the icon
  // would not leave its start. With 50 of 200 units covered it is read at 0.25.
  const float speed = dispersionCurve.Evaluate(covered / dispersionDistance);
  // Kept at each step, so that the last one becomes the start of the flight.
  dispersedPosition = Position() + direction * speed * CustomDeltaTime();
  Object().SetPosition(dispersedPosition);
  if (covered < dispersionDistance) return;

  isDispersing = false;
  if (scatterEffectSynchronizer) {
    scatterEffectSynchronizer->OnEffectDispersed();
  } else {
    canFlyToTarget = true;
  }
}

void ScatterEffect::GoOnAlone() {
  scatterEffectSynchronizer = nullptr;
  if (!isDispersing) canFlyToTarget = true;
}

void ScatterEffect::FlyToTarget() {
  const float way = Distance(dispersedPosition, targetPosition);
  const float covered = Distance(dispersedPosition, Position());
  // This also catches a target at the very start of the flight, where `way` is 0 and the fraction
  // below would divide by it.
  if (covered >= way) return ReturnToPool();

  const Vec3 heading = Normalized(targetPosition - dispersedPosition);
  const float speed = flyToTargetCurve.Evaluate(covered / way);
  Object().SetPosition(Position() + heading * speed * CustomDeltaTime());
}

void ScatterEffect::ReturnToPool() {
  // Cleared so that `Owns` turns false in the synchronizer, whose list may still hold this icon.
  scatterEffectSynchronizer = nullptr;
  ObjectPoolHelper::ReturnToPool(Object());
}

}  // namespace holdout
