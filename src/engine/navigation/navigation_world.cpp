/*
 * Holds the one mesh and the placed obstacles, and joins them lazily: `Place` only marks an
 * obstacle as stale, and `Mesh` feeds the stale ones to the mesh before handing it out.
 */
#include "engine/navigation/navigation_world.h"

#include <ranges>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/tiled_mesh.h"

namespace holdout {

NavigationWorld::NavigationWorld() = default;

NavigationWorld::~NavigationWorld() = default;

void NavigationWorld::Bake(const NavMeshSurface& surface, const BakeSettings& settings,
                           const Extent& area, std::span<const Convex> solids) {
  // Must come first, as it saves the old revision: after a mesh that ended at 7, the new one gets
  // 8.
  DropMesh();
  mesh = std::make_unique<TiledMesh>(settings, area, solids, lastRevision + 1);
  surfaceId = surface.Id();
  // A new mesh knows no obstacles yet, so all of them must be applied again.
  for (const int id : obstacles | std::views::keys) staleObstacles.insert(id);
}

void NavigationWorld::Forget(const NavMeshSurface& surface) {
  if (surface.Id() == surfaceId) DropMesh();
}

void NavigationWorld::DropMesh() {
  if (mesh) lastRevision = mesh->Revision();
  mesh.reset();
}

void NavigationWorld::Place(const NavMeshObstacle& obstacle) {
  obstacles[obstacle.Id()] = &obstacle;
  staleObstacles.insert(obstacle.Id());
}

void NavigationWorld::Remove(const NavMeshObstacle& obstacle) {
  obstacles.erase(obstacle.Id());
  staleObstacles.erase(obstacle.Id());
  if (mesh) mesh->RemoveObstacle(obstacle.Id());
}

TiledMesh* NavigationWorld::Mesh() {
  if (!mesh) return nullptr;
  // `at` finds these ids because `Remove` takes an obstacle out of both collections.
  for (const int id : staleObstacles) mesh->SetObstacle(id, obstacles.at(id)->WorldShape());
  staleObstacles.clear();
  mesh->Refresh();
  return mesh.get();
}

}  // namespace holdout
