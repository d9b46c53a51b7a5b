#pragma once

#include "engine/math/math.h"

namespace holdout {

/// Comparisons with a tolerance. A difference that equals the tolerance is too large.
class Extentions {
 public:
  static bool AlmostEquals(float target, float second, float delta) {
    return std::abs(target - second) < delta;
  }
  /// The tolerance is a squared distance.
  static bool AlmostEquals(Vec3 target, Vec3 second, float sqrMagnitude) {
    return SqrLength(target - second) < sqrMagnitude;
  }
  static bool AlmostEquals(Quat target, Quat second, float angle) {
    return Angle(target, second) < angle;
  }
};

}  // namespace holdout
