/*
 * Keeps a Detour navigation mesh in step with obstacles that come and go. The ground is baked into
 * cell layers once, in the constructor; later changes to obstacles only put the layers they touch
 * into `staleLayers`, and `Refresh` remakes the polygons of those. Until then, queries still see
 * the earlier polygons. Searches collect polygons around a position, pick the nearest point and
 * move it to the baked floor. Which polygons are connected is worked out by flood fill at the
 * first such question after a refresh, and kept until the next one.
 */
#include "engine/navigation/tiled_mesh.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace holdout {
namespace {

constexpr int kMaxSearchNodes = 16384;
/// Closer than this beside a polygon is over it; rounding decides no finer on a shared edge.
constexpr float kOnEdge = 1e-3f;
/// Polygons are flat, so the floor may lie this far above or below them.
constexpr float kFloorSlack = 1;
/// An obstacle that only trembles keeps its hole.
constexpr float kObstacleSlack = 0.15f;

// Detour hands over its finds in batches, so `process` may run several times in one query and has
// to append.
struct PolygonList final : dtPolyQuery {
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    found.insert(found.end(), refs, refs + count);
  }

  std::vector<dtPolyRef> found;
};

bool AreAlike(const Convex& a, const Convex& b) {
  const auto corner = [](const Convex& shape) { return shape.axes * shape.halfExtents; };
  return Distance(a.center, b.center) + Distance(corner(a), corner(b)) +
             std::abs(a.radius - b.radius) <
         kObstacleSlack;
}

}  // namespace

TiledMesh::TiledMesh(const BakeSettings& settings, const Extent& area,
                     std::span<const Convex> solids, int firstRevision)
    : baker(settings, area),
      layers(baker.BakeLayers(solids)),
      firstRevision(firstRevision),
      revision(firstRevision) {
  const Vec3 origin = baker.Origin();
  const dtNavMeshParams params{.orig = {origin.x, origin.y, origin.z},
                               .tileWidth = baker.TileSize(),
                               .tileHeight = baker.TileSize(),
                               .maxTiles = std::max(1, int(layers.size())),
                               .maxPolys = TileBaker::kMaxPolygons};
  // With 32-bit references, 1024 polygons take 10 bits and Detour insists on 10 for its salt,
  // which leaves 12 for tiles: 4096 layers at most.
  if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, kMaxSearchNodes))) {
    throw std::runtime_error("The navigation mesh has too many tiles");
  }
  for (int index = 0; index < std::ssize(layers); ++index) staleLayers.insert(index);
}

// The new shape is compared with the stored one, not with the last one passed in, so slow drift
// adds up until it exceeds the slack. Both the old and the new hole are marked, one to be filled
// and one to be cut. An unsound shape just removes the obstacle.
void TiledMesh::SetObstacle(int id, const Convex& shape) {
  const auto known = obstacles.find(id);
  if (known != obstacles.end() && AreAlike(known->second, shape)) return;
  RemoveObstacle(id);
  if (!shape.IsSound()) return;
  obstacles[id] = shape;
  MarkStale(shape);
}

void TiledMesh::RemoveObstacle(int id) {
  if (const auto removed = obstacles.extract(id)) MarkStale(removed.mapped());
}

void TiledMesh::MarkStale(const Convex& obstacle) {
  const Extent hole = baker.HoleExtent(obstacle);
  for (int index = 0; index < std::ssize(layers); ++index) {
    if (layers[index].extent.Touches(hole)) staleLayers.insert(index);
  }
}

void TiledMesh::Refresh() {
  if (staleLayers.empty()) return;
  ++revision;
  // Islands are stored by tile and polygon number, which mean something else once a tile is
  // remade.
  islands.clear();
  while (!staleLayers.empty()) RebuildTile(staleLayers.extract(staleLayers.begin()).value());
}

void TiledMesh::RebuildTile(int layerIndex) {
  const TileLayer& layer = layers[layerIndex];
  std::vector<Convex> nearby;
  for (const Convex& obstacle : obstacles | std::views::values) {
    if (baker.HoleExtent(obstacle).Touches(layer.extent)) nearby.push_back(obstacle);
  }

  // `addTile` refuses a place that is still taken, so the old tile goes first. On the first build
  // there is none, and removing the null reference does nothing.
  mesh.removeTile(mesh.getTileRefAt(layer.x, layer.z, layer.storey), nullptr, nullptr);
  const TilePolygons tile = baker.BuildPolygons(layer, nearby, layerIndex);
  if (tile.data == nullptr) return;
  // With this flag the mesh frees the data when the tile is removed. After a failure the data is
  // still ours to free.
  if (dtStatusFailed(mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(tile.data);
    throw std::runtime_error("The navigation mesh has no room for a tile");
  }
}

// Detour changes a tile's salt when it is removed, so references into a remade tile turn invalid.
// Polygons from `firstRevision` or before cannot come from this mesh, even if their numbers happen
// to fit.
bool TiledMesh::StillHas(std::span<const dtPolyRef> polygons, int since) const {
  return since > firstRevision &&
         std::ranges::all_of(polygons, [&](dtPolyRef ref) { return mesh.isValidPolyRef(ref); });
}

Vec3 TiledMesh::OnFloor(dtPolyRef polygon, Vec3 point) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* shape = nullptr;
  mesh.getTileAndPolyByRefUnsafe(polygon, &tile, &shape);
  // `RebuildTile` stored the layer's index as `userId`. The lookup above does not check the
  // reference, so it must be valid.
  point.y = layers[tile->header->userId].FloorNear(point).value_or(point.y);
  return point;
}

// Most questions are settled close by, whatever distance they allow.
std::optional<MeshPoint> TiledMesh::Nearest(Vec3 position, float maxDistance,
                                            dtPolyRef reachableFrom) {
  constexpr float kFarthest = 1000;
  // Written as negations so that NaN is turned away too.
  if (!(Length(position - baker.Origin()) < 10 * kFarthest) || !(maxDistance >= 0)) return {};

  maxDistance = std::min(maxDistance, kFarthest);
  // With a `maxDistance` of 4 the radii tried are 0.5, 1.5 and 4. What is found within one radius
  // is nearer than anything beyond it, so the first find is final.
  for (float radius = 0.5f;; radius *= 3) {
    const auto nearest = NearestWithin(position, std::min(radius, maxDistance), reachableFrom);
    if (nearest || radius >= maxDistance) return nearest;
  }
}

std::optional<MeshPoint> TiledMesh::NearestWithin(Vec3 position, float radius,
                                                  dtPolyRef reachableFrom) {
  const dtQueryFilter anything;
  const Vec3 reach = Vec3(radius + kOnEdge) + kUp * kFloorSlack;
  PolygonList candidates;
  query.queryPolygons(&position.x, &reach.x, &anything, &candidates);

  std::optional<MeshPoint> nearest;
  for (const dtPolyRef polygon : candidates.found) {
    if (reachableFrom != 0 && !AreConnected(polygon, reachableFrom)) continue;
    Vec3 point;
    query.closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
    // Over the polygon, x and z are kept exactly, free of rounding.
    if (Length(Flat(point - position)) < kOnEdge) point = {position.x, point.y, position.z};
    point = OnFloor(polygon, point);
    if (Distance(point, position) > radius) continue;
    // Shrinking the radius leaves only candidates at least as near as this one.
    radius = Distance(point, position);
    nearest = {polygon, point};
  }
  return nearest;
}

bool TiledMesh::AreConnected(dtPolyRef a, dtPolyRef b) {
  if (islands.empty()) FindIslands();
  return IslandOf(a) == IslandOf(b);
}

int& TiledMesh::IslandOf(dtPolyRef polygon) {
  return islands[mesh.decodePolyIdTile(polygon)][mesh.decodePolyIdPoly(polygon)];
}

void TiledMesh::FindIslands() {
  // Detour's non-const `getTile` is private; the const reference selects the public one.
  const dtNavMesh& tiles = mesh;
  for (int index = 0; index < tiles.getMaxTiles(); ++index) {
    const dtMeshHeader* header = tiles.getTile(index)->header;
    // Unused tiles get an empty list, so that indices still match tile numbers. 0 means not yet
    // numbered.
    islands.emplace_back(header != nullptr ? header->polyCount : 0, 0);
  }
  int count = 0;
  for (int index = 0; index < tiles.getMaxTiles(); ++index) {
    const dtPolyRef first = tiles.getPolyRefBase(tiles.getTile(index));
    for (dtPolyRef polygon = first; polygon < first + islands[index].size(); ++polygon) {
      if (IslandOf(polygon) == 0) FloodIsland(polygon, ++count);
    }
  }
}

// Numbers polygons as they are pushed, so none is pushed twice. It relies on links running both
// ways.
void TiledMesh::FloodIsland(dtPolyRef seed, int island) {
  IslandOf(seed) = island;
  std::vector<dtPolyRef> open{seed};
  while (!open.empty()) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
    open.pop_back();
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      const dtPolyRef neighbour = tile->links[link].ref;
      if (IslandOf(neighbour) != 0) continue;
      IslandOf(neighbour) = island;
      open.push_back(neighbour);
    }
  }
}

}  // namespace holdout
