#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

#include "engine/navigation/tile_baker.h"
#include "engine/system/app_state.h"

namespace holdout {

class NavMeshObstacle;
class NavMeshSurface;
class TiledMesh;

/// The mesh and the obstacles of the running application. Games ask `NavMesh` instead.
class NavigationWorld {
 public:
  static NavigationWorld& Current() { return AppState<NavigationWorld>(); }

  NavigationWorld();
  ~NavigationWorld();

  void Bake(const NavMeshSurface& surface, const BakeSettings& settings, const Extent& area,
            std::span<const Convex> solids);
  /// Drops the mesh if it is that surface's.
  void Forget(const NavMeshSurface& surface);

  /// Adds the obstacle, or notes that it has moved.
  void Place(const NavMeshObstacle& obstacle);
  void Remove(const NavMeshObstacle& obstacle);

  /// With every change to the obstacles worked in; null until baked.
  TiledMesh* Mesh();

 private:
  void DropMesh();

  std::unique_ptr<TiledMesh> mesh;
  int surfaceId = 0;
  int lastRevision = 0;  ///< Of the meshes before this one.
  std::map<int, const NavMeshObstacle*> obstacles;
  std::set<int> staleObstacles;
};

}  // namespace holdout
