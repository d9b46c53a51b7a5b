/*
 * Turns a Convex into a Bullet shape and a world pose: a box if it has no radius, otherwise a
 * capsule along the core's first axis of any length, or a sphere if there is none.
 */
#include "engine/physics/solver/bullet_shape.h"

#include "engine/physics/solver/bullet_math.h"

namespace holdout {
namespace {

// The least half extent or radius: a box of half height 0 becomes 0.02 thick.
constexpr float kThinnest = 0.01f;

std::unique_ptr<btCollisionShape> MakeShape(const Convex& convex) {
  const Vec3 half = convex.halfExtents;
  if (convex.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(half, kThinnest)));

  const float radius = std::max(convex.radius, kThinnest);
  // Bullet wants the distance between the centres of the caps, so a half extent of 0.5 gives 1.
  if (half.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * half.x);
  if (half.y > 0) return std::make_unique<btCapsuleShape>(radius, 2 * half.y);
  if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * half.z);
  return std::make_unique<btSphereShape>(radius);
}

}  // namespace

BulletShape::BulletShape(const Convex& convex)
    : shape(MakeShape(convex)), pose(ToBullet(convex.center, glm::quat_cast(convex.axes))) {}

}  // namespace holdout
