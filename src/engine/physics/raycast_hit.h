#pragma once

#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace holdout {

/// Where a ray or a moving shape met a collider.
struct RaycastHit {
  Vec3 point{0};       ///< On the collider's surface.
  Vec3 normal{0};      ///< Of that surface, towards the caster.
  float distance = 0;  ///< How far the ray or the shape's centre travelled.
  Ref<Collider> collider;
};

}  // namespace holdout
