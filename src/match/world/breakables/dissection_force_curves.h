#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"
#include "engine/physics/force_mode.h"

namespace holdout {

class RigidBody;

/// Pushes the pieces of a broken wall away from itself for a moment after it is enabled.
class DissectionForceCurves final : public BaseBehaviour {
 public:
  static void Describe(Fields<DissectionForceCurves>& fields);

  /// At 0 the damage decides the strength instead.
  float DistanceFromExplosionEpicenter() const { return distanceFromExplosionEpicenter; }
  void SetDistanceFromExplosionEpicenter(float value) { distanceFromExplosionEpicenter = value; }
  float AppliedDamage() const { return appliedDamage; }
  void SetAppliedDamage(float value) { appliedDamage = value; }

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;
  float CurrentStrength() const;
  void Push(SceneObject& piece, RigidBody& body, float strength) const;

  Curve ForceByDistance;
  Curve ForceByDamage;
  float forceRadius = 5;
  float forceMultiplier = 1;
  Curve forceCurve = Curve::EaseInOut(0, 0, 1, 1);
  ForceMode forceMode = ForceMode::Force;
  float graphTimeMultiplier = 1;  ///< Seconds that the push lasts.
  float graphIntensityMultiplier = 1;
  bool isLoop = false;
  float destroyDistance = -1;  ///< Pieces nearer than this are destroyed.
  bool useDistanceScale = false;
  Curve distanceScaleCurve = Curve::Constant(1);
  bool useUPVector = false;
  Curve dragCurve;
  float dragGraphTimeMultiplier = -1;  ///< Seconds that `dragCurve` spans; off unless above 0.
  float dragGraphIntensityMultiplier = -1;
  std::vector<Ref<Collider>> affectedColliders;

  float distanceFromExplosionEpicenter = 0;
  float appliedDamage = 0;
  float elapsedTime = 0;
  bool canUpdate = false;
};

}  // namespace holdout
