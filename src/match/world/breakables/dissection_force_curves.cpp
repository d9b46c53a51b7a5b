/*
 * Drives the listed pieces of a wall with a force that changes over time. Each physics step works
 * out one strength for all pieces, finds the listed colliders within forceRadius and has Push
 * scale, push and brake them. When graphTimeMultiplier seconds have passed it stops or, when
 * looping, starts again. Enabling resets the clock but not the distance or damage, which must be
 * set before the steps that are to use them.
 */
#include "match/world/breakables/dissection_force_curves.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace holdout {
namespace {

constexpr float kAngularDragShare = 0.1f;

}  // namespace

void DissectionForceCurves::Describe(Fields<DissectionForceCurves>& fields) {
  using Self = DissectionForceCurves;
  fields.Add("ForceByDistance", &Self::ForceByDistance);
  fields.Add("ForceByDamage", &Self::ForceByDamage);
  fields.Add("forceRadius", &Self::forceRadius);
  fields.Add("forceMultiplier", &Self::forceMultiplier);
  fields.Add("forceCurve", &Self::forceCurve);
  fields.Add("forceMode", &Self::forceMode);
  fields.Add("graphTimeMultiplier", &Self::graphTimeMultiplier);
  fields.Add("graphIntensityMultiplier", &Self::graphIntensityMultiplier);
  fields.Add("isLoop", &Self::isLoop);
  fields.Add("destroyDistance", &Self::destroyDistance);
  fields.Add("useDistanceScale", &Self::useDistanceScale);
  fields.Add("distanceScaleCurve", &Self::distanceScaleCurve);
  fields.Add("useUPVector", &Self::useUPVector);
  fields.Add("dragCurve", &Self::dragCurve);
  fields.Add("dragGraphTimeMultiplier", &Self::dragGraphTimeMultiplier);
  fields.Add("dragGraphIntensityMultiplier", &Self::dragGraphIntensityMultiplier);
  fields.Add("affectedColliders", &Self::affectedColliders);
}

void DissectionForceCurves::OnEnable() {
  elapsedTime = 0;
  canUpdate = true;
}

void DissectionForceCurves::OnPhysicsStep() {
  if (!canUpdate) return;

  const float strength = CurrentStrength();
  for (Collider* collider : Physics::OverlapSphere(Position(), forceRadius)) {
    // The sphere also finds colliders that do not belong to the wall, so only listed ones are
    // pushed. An empty list moves nothing.
    if (std::ranges::count(affectedColliders, collider, &Ref<Collider>::Get) == 0) continue;
    if (RigidBody* body = collider->AttachedBody()) Push(collider->Object(), *body, strength);
  }

  elapsedTime += CustomFixedDeltaTime();
  if (elapsedTime < graphTimeMultiplier) return;
  elapsedTime = 0;
  // Without looping this stays false until the component is enabled again.
  canUpdate = isLoop;
}

float DissectionForceCurves::CurrentStrength() const {
  const float byHit = distanceFromExplosionEpicenter == 0
                          ? ForceByDamage.Evaluate(appliedDamage)
                          : ForceByDistance.Evaluate(distanceFromExplosionEpicenter);
  // The curve is read by the share of time gone: 0.5 seconds into a push of 2 seconds reads it at
  // 0.25.
  const float overTime = forceCurve.Evaluate(elapsedTime / graphTimeMultiplier);
  return forceMultiplier * overTime * graphIntensityMultiplier * byHit;
}

void DissectionForceCurves::Push(SceneObject& piece, RigidBody& body, float strength) const {
  const Vec3 offset = piece.Position() - Position();
  const Vec3 direction = useUPVector ? kUp : offset;
  // Full force at the centre, fading to none at the radius: with radius 5, a piece 2 units away
  // gets 0.6.
  float falloff = 1 - Length(offset) / forceRadius;
  // An upward push also fades with height: a piece 0.25 above the centre keeps 0.75 of it, one
  // that is 1 or more above gets none, and one below loses nothing.
  if (useUPVector) falloff *= 1 - Clamp01(offset.y);

  if (useDistanceScale) {
    // The factor applies to the current scale on every step, so it compounds: a curve value of 0.9
    // leaves 0.81 after two steps.
    piece.SetLocalScale(piece.LocalScale() * distanceScaleCurve.Evaluate(falloff));
  }
  // The default of -1 destroys nothing, since a length is never negative.
  if (Length(direction) < destroyDistance) Destroy(piece);
  body.AddForce(Normalized(direction) * falloff * strength, forceMode);

  if (dragGraphTimeMultiplier <= 0) return;
  const float drag =
      dragCurve.Evaluate(elapsedTime / dragGraphTimeMultiplier) * dragGraphIntensityMultiplier;
  body.SetDrag(drag);
  body.SetAngularDrag(drag * kAngularDragShare);
}

}  // namespace holdout
