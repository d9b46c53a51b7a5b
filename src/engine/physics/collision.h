#pragma once

#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace holdout {

/// A contact between two solid colliders, at least one of them on a free rigid body.
struct Collision {
  Ref<Collider> collider;  ///< The other one.
  Vec3 point{0};
  Vec3 normal{0};  ///< Away from the other collider.
};

}  // namespace holdout
