#pragma once

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

class ScatterEffectSynchronizer;
class VFX;

/// One pooled coin or star of a reward: it bursts out, waits for the rest, and flies to its
/// counter.
class ScatterEffect final : public BaseBehaviour {
 public:
  static void Describe(Fields<ScatterEffect>& fields);

  /// Positions are in world space.
  void Initialize(ScatterEffectSynchronizer& synchronizer, Vec3 burstDirection, Vec3 start,
                  Vec3 target);
  /// Null while it is in its pool.
  const ScatterEffectSynchronizer* Synchronizer() const { return scatterEffectSynchronizer; }
  void ReturnToPool();
  /// Leaves its burst: once out, it flies to its target without waiting for the others.
  void GoOnAlone();
  bool CanFlyToTarget() const { return canFlyToTarget; }
  void SetCanFlyToTarget(bool value) { canFlyToTarget = value; }

 private:
  void OnEnable() override;
  void OnUpdate() override;

  void Disperse();
  void FlyToTarget();

  Ref<VFX> vFX;
  // Units a second, against the fraction of the way done.
  Curve dispersionCurve;
  Curve flyToTargetCurve;
  float minDispersionRadius = 0;
  float maxDispersionRadius = 0;

  Ref<ScatterEffectSynchronizer> scatterEffectSynchronizer;
  float dispersionDistance = 0;
  Vec3 direction = kZero;
  Vec3 startPosition = kZero;
  Vec3 targetPosition = kZero;
  Vec3 dispersedPosition = kZero;
  bool isDispersing = false;
  bool canFlyToTarget = false;
};

}  // namespace holdout
