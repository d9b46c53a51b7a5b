#pragma once

#include <string>

#include "engine/math/math.h"

namespace holdout {

/// A quadratic Bézier segment.
struct QuadBez {
  Vec3 st = kZero;
  Vec3 en = kZero;
  Vec3 ctrl = kZero;

  Vec3 Interp(float t) const;
  Vec3 Velocity(float t) const;
  std::string ToString() const;
};

/// Points of cubic Bézier curves.
class QuadraticBezier {
 public:
  /// A point of a cubic curve, despite the class's name. `t` is not clamped.
  static Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
};

}  // namespace holdout
