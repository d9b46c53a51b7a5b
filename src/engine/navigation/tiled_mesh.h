#pragma once

#include <DetourNavMeshQuery.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace holdout {

/// A place on the mesh.
struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position{0};
};

/// The baked ground and the holes that obstacles cut into it.
class TiledMesh {
 public:
  /// The polygons are only made by the first `Refresh`, once the obstacles are known.
  TiledMesh(const BakeSettings& settings, const Extent& area, std::span<const Convex> solids,
            int firstRevision);

  /// An upright box or, with a radius, a cylinder as high as its core.
  void SetObstacle(int id, const Convex& shape);
  void RemoveObstacle(int id);
  /// Remakes the tiles whose obstacles have changed.
  void Refresh();

  /// Rises whenever the polygons change.
  int Revision() const { return revision; }
  /// Whether polygons found at an earlier revision are all still there.
  bool StillHas(std::span<const dtPolyRef> polygons, int since) const;

  /// With `reachableFrom`, only what can be walked to from that polygon counts.
  std::optional<MeshPoint> Nearest(Vec3 position, float maxDistance, dtPolyRef reachableFrom = 0);
  bool AreConnected(dtPolyRef a, dtPolyRef b);
  /// The point, lowered or raised to the floor there.
  Vec3 OnFloor(dtPolyRef polygon, Vec3 point) const;

  const dtNavMeshQuery& Query() const { return query; }

 private:
  void MarkStale(const Convex& obstacle);
  void RebuildTile(int layerIndex);
  std::optional<MeshPoint> NearestWithin(Vec3 position, float radius, dtPolyRef reachableFrom);
  int& IslandOf(dtPolyRef polygon);
  void FindIslands();
  void FloodIsland(dtPolyRef seed, int island);

  TileBaker baker;
  std::vector<TileLayer> layers;
  std::map<int, Convex> obstacles;
  std::set<int> staleLayers;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  /// For each polygon of each tile, a number shared by all it is connected with. Found on demand.
  std::vector<std::vector<int>> islands;
  int firstRevision;
  int revision;
};

}  // namespace holdout
