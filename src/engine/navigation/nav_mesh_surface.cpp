/*
 * Collects the solid colliders of a scene as convex shapes and hands them to `NavigationWorld` to
 * be baked into a mesh. Building is an explicit call; afterwards the surface fetches the mesh in
 * its late update to have obstacle changes worked in, and gives it up when destroyed.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

namespace holdout {
namespace {

// Returning early prunes the whole subtree, so the children of a rigid body are skipped with it.
// The layer, by contrast, is tested for one object's own colliders: children of an object on an
// excluded layer are still visited.
void GatherSolids(const SceneObject& object, LayerMask layers, std::vector<Convex>& solids) {
  if (!object.IsActiveSelf() || object.GetComponent<NavMeshObstacle>() ||
      object.GetComponent<RigidBody>() || object.GetComponent<CharacterController>()) {
    return;
  }
  for (const Collider* collider : object.GetComponents<Collider>()) {
    if (!collider->IsEnabled() || collider->IsTrigger() || !layers.Contains(object.Layer()))
      continue;
    const Convex shape = collider->WorldShape();
    if (shape.IsSound()) solids.push_back(shape);
  }
  for (const SceneObject* child : object.Children()) GatherSolids(*child, layers, solids);
}

Extent ExtentOf(std::span<const Convex> solids) {
  // Starting from the first solid keeps a default extent out of the union.
  Extent extent = solids.empty() ? Extent{} : solids.front().GetExtent();
  for (const Convex& solid : solids) extent = extent.Joined(solid.GetExtent());
  return extent;
}

}  // namespace

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
  fields.Add("layers", &NavMeshSurface::layers);
  fields.Add("center", &NavMeshSurface::center);
  fields.Add("size", &NavMeshSurface::size);
  fields.Add("agentRadius", &NavMeshSurface::agentRadius);
  fields.Add("agentHeight", &NavMeshSurface::agentHeight);
  fields.Add("stepHeight", &NavMeshSurface::stepHeight);
  fields.Add("maxSlope", &NavMeshSurface::maxSlope);
  fields.Add("cellSize", &NavMeshSurface::cellSize);
}

void NavMeshSurface::BuildNavMesh(std::vector<Vec2> within) {
  std::vector<Convex> solids;
  for (const SceneObject* top : Object().Root().Siblings()) GatherSolids(*top, layers, solids);

  // The box follows the object's position but not its rotation: at x 5, with `center` 0 and `size`
  // 10, it spans x 0 to 10.
  const Extent area = size == kZero
                          ? ExtentOf(solids)
                          : Convex::Box(Position() + center, size / 2.f, kNoRotation).GetExtent();
  const BakeSettings settings{agentRadius, agentHeight, stepHeight,
                              maxSlope,    cellSize,    std::move(within)};
  NavigationWorld::Current().Bake(*this, settings, area, solids);
}

// Has the polygons made in the frame of the change, not when the first bot asks for a path.
void NavMeshSurface::OnLateUpdate() { NavigationWorld::Current().Mesh(); }

void NavMeshSurface::OnDestroy() { NavigationWorld::Current().Forget(*this); }

}  // namespace holdout
