/*
 * Evaluates Bézier curves by weighting their control points with powers of `t` and `1 - t`.
 */
#include "core/math/bezier.h"

#include <fmt/core.h>

namespace holdout {

Vec3 QuadBez::Interp(float t) const {
  const float u = 1 - t;
  return u * u * st + 2 * u * t * ctrl + t * t * en;
}

// The derivative of `Interp` by `t`, not normalized: 2 * (ctrl - st) at 0 and 2 * (en - ctrl) at
// 1.
Vec3 QuadBez::Velocity(float t) const { return 2.0f * ((st - 2.0f * ctrl + en) * t + ctrl - st); }

std::string QuadBez::ToString() const {
  const auto text = [](Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); };
  return fmt::format("[QuadBez]: + st: {}   en: {}    ctrl: {}", text(st), text(en), text(ctrl));
}

Vec3 QuadraticBezier::CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace holdout
