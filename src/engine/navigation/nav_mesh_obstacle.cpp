/*
 * Tells `NavigationWorld` when the obstacle appears, moves or goes. The world keeps a pointer and
 * asks for `WorldShape` when `Mesh` is next called, so several moves in between cost one update.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/content/fields.h"
#include "engine/navigation/navigation_world.h"

namespace holdout {

void NavMeshObstacle::Describe(Fields<NavMeshObstacle>& fields) {
  fields.Add("shape", &NavMeshObstacle::shape);
  fields.Add("center", &NavMeshObstacle::center);
  fields.Add("size", &NavMeshObstacle::size);
}

Convex NavMeshObstacle::WorldShape() const {
  Convex box = Convex::Box(Object().LocalToWorld(), center, size);
  // Tile baking treats obstacles as upright columns, so a tilted box is replaced by the
  // axis-aligned box around it.
  if (!box.IsUpright()) {
    box = Convex::Box(box.center, box.GetExtent().max - box.center, kNoRotation);
  }
  if (shape == Shape::Box) return box;

  const Vec3 half = box.halfExtents;
  return {.center = box.center, .halfExtents = kUp * half.y, .radius = std::max(half.x, half.z)};
}

void NavMeshObstacle::OnEnable() { NavigationWorld::Current().Place(*this); }

void NavMeshObstacle::OnDisable() { NavigationWorld::Current().Remove(*this); }

void NavMeshObstacle::OnPoseChanged() { NavigationWorld::Current().Place(*this); }

}  // namespace holdout
