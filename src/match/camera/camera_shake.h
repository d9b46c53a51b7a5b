#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

class TransformFollower;

/// Jolts the match camera along one direction.
class CameraShake final : public BaseBehaviour {
 public:
  enum class ShakeType { Shooting = 0, Hitting = 1, Explosion = 2 };

  static void Describe(Fields<CameraShake>& fields);

  /// Ignored while a shake of the same or a higher priority runs.
  void ShakeInDirection(Vec3 shakeDirection, ShakeType type);

 private:
  void OnUpdate() override;
  int RankOf(ShakeType type) const;

  Ref<TransformFollower> transformFollower;
  // The offset over the share of the time gone. The last value stays, so each ends at 0.
  Curve shootingCurve;
  Curve hittingCurve;
  Curve explosionCurve;
  float shakeTimeShooting = 0;
  float shakeTimeHitting = 0;
  float shakeTimeExplosion = 0;
  std::vector<ShakeType> shakePriorities;  ///< The highest first.

  const Curve* currentCurve = nullptr;  ///< Null while it rests.
  ShakeType currentShakeType = ShakeType::Shooting;
  Vec3 direction = kZero;
  float timeFromStart = 0;
  float shakeTime = 0;
};

}  // namespace holdout
