#pragma once

#include <array>

#include "engine/math/math.h"

namespace holdout {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(Vec3 centre, float radius) const;
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace holdout
