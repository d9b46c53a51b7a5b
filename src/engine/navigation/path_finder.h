#pragma once

#include "engine/navigation/nav_mesh_path.h"
#include "engine/navigation/tiled_mesh.h"

namespace holdout {

/// Plans paths over a mesh and keeps their start with whoever walks them.
class PathFinder {
 public:
  /// How far off the mesh the ends of a path may be.
  static constexpr float kReach = 3;

  explicit PathFinder(TiledMesh& mesh);

  NavMeshPath Find(Vec3 from, Vec3 to) const;
  /// Slides the start of a current path over the mesh towards `position`. False when it got stuck
  /// on the way while the walker did not, so that it takes a new path.
  bool Follow(NavMeshPath& path, Vec3 position) const;

 private:
  std::vector<dtPolyRef> Search(const MeshPoint& start, const MeshPoint& end) const;
  /// The polygons along a straight line, or none if it leaves the mesh.
  std::vector<dtPolyRef> Beeline(const MeshPoint& start, Vec3 end) const;
  void FindCorners(NavMeshPath& path, Vec3 start, Vec3 end) const;
  void CutCorners(NavMeshPath& path) const;

  TiledMesh& mesh;
  const dtNavMeshQuery& query;
  dtQueryFilter filter;
};

}  // namespace holdout
