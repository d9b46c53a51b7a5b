#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/solver/convex.h"

namespace holdout {

/// A shape as Bullet's solver takes it.
struct BulletShape {
  explicit BulletShape(const Convex& convex);

  std::unique_ptr<btCollisionShape> shape;
  btTransform pose;  ///< In the world.
};

}  // namespace holdout
