#pragma once

#include "engine/math/math.h"

namespace holdout {

/// Mixes flat and spatial vectors in x and y. The result is of the first one's kind.
class VectorExtension {
 public:
  static Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
  static Vec3 ToVector3(Vec2 v) { return {v, 0}; }
  static Vec3 Add(Vec3 a, Vec2 b) { return a + ToVector3(b); }
  static Vec2 Add(Vec2 a, Vec3 b) { return a + ToVector2(b); }
  static Vec3 Sub(Vec3 a, Vec2 b) { return a - ToVector3(b); }
  static Vec2 Sub(Vec2 a, Vec3 b) { return a - ToVector2(b); }
};

}  // namespace holdout
