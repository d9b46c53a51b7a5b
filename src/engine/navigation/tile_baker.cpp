/*
 * Turns convex solids into square tiles of walkable ground with Recast, and those into Detour
 * polygons. `BakeLayers` is the first stage: per tile it rasterizes the solids nearby, filters and
 * erodes the floors and splits them into storeys. `BuildPolygons` takes one such layer, carves
 * obstacles out of a copy and traces regions, outlines and polygons, so it can run again for the
 * same layer when obstacles change. A library step that reports failure throws through `Require`.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/navigation/nav_mesh.h"

namespace holdout {
namespace {

constexpr int kSide = TileLayer::kSide;
constexpr int kCells = kSide * kSide;
constexpr int kMaxTiles = 1 << 12;
constexpr float kCellHeight = TileLayer::kCellHeight;
/// How far an outline may stray from its cells, in cells.
constexpr float kMaxOutlineError = 1.1f;

void Require(bool succeeded) {
  if (!succeeded) {
    throw std::runtime_error("A tile of the navigation mesh is too intricate to be built");
  }
}

/// Calls `visit(x, z, middle)` for the cells of a square grid that lie under `extent`.
template <typename Visit>
void ForEachCell(Vec3 origin, float cellSize, int side, const Extent& extent, Visit visit) {
  // Rounds the low end down and the high end up, so partly covered cells count: with cells of
  // 0.25, an extent from 0.3 to 0.6 visits cells 1 and 2. Clamping leaves no cells for an extent
  // beside the grid.
  const Vec3 low = glm::clamp((extent.min - origin) / cellSize, 0.f, float(side));
  const Vec3 high = glm::clamp(glm::ceil((extent.max - origin) / cellSize), 0.f, float(side));
  for (int z = int(low.z); z < int(high.z); ++z) {
    for (int x = int(low.x); x < int(high.x); ++x) {
      visit(x, z, origin + Vec3(x + 0.5f, 0, z + 0.5f) * cellSize);
    }
  }
}

/// Whether an upright shape, seen from above and widened by `margin`, covers a point.
bool Covers(const Convex& shape, Vec3 point, float margin) {
  // A vector on the left of the matrix is projected onto the shape's own axes, so a box turned
  // about the vertical is tested in its own frame.
  const Vec3 local = glm::abs((point - shape.center) * shape.axes);
  if (shape.radius > 0) return std::hypot(local.x, local.z) <= shape.radius + margin;
  // The widened box keeps square corners: with half extents of 1 and a margin of 0.5, the point
  // (1.4, 1.4) is covered although it is 0.57 from the corner.
  return local.x <= shape.halfExtents.x + margin && local.z <= shape.halfExtents.z + margin;
}

/// The stretch of a cell's column that a shape fills.
struct Column {
  float bottom;
  float top;
  // 1 on level ground, about 0.71 on a slope of 45 degrees.
  float topNormalY;
};

std::optional<Column> ColumnOf(const Convex& shape, const Extent& extent, Vec3 cell, float margin) {
  // An upright box has the same bottom and top in all its columns, so no sweep is needed.
  // Cylinders and tilted shapes go on to the probes.
  if (shape.radius == 0 && shape.IsUpright()) {
    if (!Covers(shape, cell, margin)) return std::nullopt;
    return Column{extent.min.y, extent.max.y, 1};
  }
  // Sweeps a sphere as wide as the cell, so that a shape which only grazes the cell is still
  // found. It starts clear of the shape and ends beyond it: for heights 0 to 2 and a margin of
  // 0.125, the downward probe goes from 2.25 to -0.25.
  const auto probe = [&](float fromY, float directionY) {
    return Sweep(Convex::Sphere({cell.x, fromY - directionY * 2 * margin, cell.z}, margin),
                 {0, directionY, 0}, extent.max.y - extent.min.y + 4 * margin, shape);
  };
  const auto top = probe(extent.max.y, -1);
  const auto bottom = top ? probe(extent.min.y, 1) : std::nullopt;
  if (!bottom) return std::nullopt;
  return Column{bottom->point.y, top->point.y, top->normal.y};
}

/// Fills whole columns, where triangles would leave a hollow that passes for a room. Tops are
/// rounded down, so that nothing that lies on a floor is ever below the mesh.
void Rasterize(rcContext& context, rcHeightfield& field, const Convex& shape, float maxSlope) {
  const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
  const Extent extent = shape.GetExtent();
  const float minNormalY = std::cos(maxSlope * kDegToRad);
  const auto level = [&](float y) {
    // The 0.01 absorbs rounding errors: a top that works out at 4.999 cells stays on level 5
    // instead of dropping to 4.
    const float cells = std::floor((y - origin.y) / kCellHeight + 0.01f);
    return int(std::clamp(cells, 0.f, float(RC_SPAN_MAX_HEIGHT)));
  };
  ForEachCell(origin, field.cs, field.width, extent, [&](int x, int z, Vec3 cell) {
    const auto column = ColumnOf(shape, extent, cell, field.cs / 2);
    if (!column) return;
    const int top = level(column->top);
    // The solid ends at or below the bottom of the field.
    if (top == 0) return;
    const auto area = column->topNormalY >= minNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA;
    // Keeps a span at least one level thick: a thin slab with both faces on level 7 fills 6 to 7.
    // The last argument lets the walkable area win where merged spans have tops no more than one
    // level apart.
    Require(
        rcAddSpan(&context, field, x, z, std::min(level(column->bottom), top - 1), top, area, 1));
  });
}

/// Takes the floor from every cell whose middle lies outside the line.
void KeepWithin(rcHeightfield& field, std::span<const Vec2> line) {
  if (line.empty()) return;
  std::vector<float> crossings;
  for (int z = 0; z < field.height; ++z) {
    const float middleZ = field.bmin[2] + (z + 0.5f) * field.cs;
    crossings.clear();
    for (size_t i = 0; i < line.size(); ++i) {
      const Vec2 from = line[i];
      const Vec2 to = line[(i + 1) % line.size()];
      // Counting only one end as on the row makes a corner that lies exactly on it count once.
      // Edges parallel to the row fail the test, so the division below is never by zero.
      if ((from.y <= middleZ) != (to.y <= middleZ)) {
        crossings.push_back(from.x + (middleZ - from.y) / (to.y - from.y) * (to.x - from.x));
      }
    }
    std::ranges::sort(crossings);
    for (int x = 0; x < field.width; ++x) {
      const float middleX = field.bmin[0] + (x + 0.5f) * field.cs;
      // An odd number of crossings at or left of the middle means inside: with crossings at 2 and
      // 6, x 4 has one and stays, while x 7 has two and loses its floor.
      const auto crossed = std::ranges::upper_bound(crossings, middleX) - crossings.begin();
      if (crossed % 2 == 1) continue;
      for (rcSpan* span = field.spans[x + z * field.width]; span != nullptr; span = span->next) {
        span->area = RC_NULL_AREA;
      }
    }
  }
}

// Copies the arrays because the Recast set that owns them is freed when `BakeTile` returns.
TileLayer CopyLayer(const rcHeightfieldLayer& source, int x, int z, int storey) {
  return {.x = x,
          .z = z,
          .storey = storey,
          .extent = {{source.bmin[0], source.bmin[1], source.bmin[2]},
                     {source.bmax[0], source.bmax[1], source.bmax[2]}},
          .heights = {source.heights, source.heights + kCells},
          .areas = {source.areas, source.areas + kCells},
          .connections = {source.cons, source.cons + kCells}};
}

/// The outlines and polygons of one layer, for as long as it takes to pack them.
struct PolygonScratch {
  PolygonScratch() = default;
  // A copy would free the same outlines and mesh twice.
  PolygonScratch(const PolygonScratch&) = delete;
  ~PolygonScratch() {
    dtFreeTileCacheContourSet(&memory, outlines);
    dtFreeTileCachePolyMesh(&memory, mesh);
  }

  // Must be declared before the two pointers, whose initializers allocate from it.
  dtTileCacheAlloc memory;
  dtTileCacheContourSet* outlines = dtAllocTileCacheContourSet(&memory);
  dtTileCachePolyMesh* mesh = dtAllocTileCachePolyMesh(&memory);
};

TilePolygons Pack(dtTileCachePolyMesh& mesh, const TileLayer& layer, const BakeSettings& settings,
                  int userId) {
  // Detour refuses to build a tile without polygons, so an empty one has to return before that
  // counts as a failure.
  if (mesh.npolys == 0) return {};
  Require(mesh.npolys <= TileBaker::kMaxPolygons);
  // A Detour query filter passes over polygons that have no flags set.
  std::fill_n(mesh.flags, mesh.npolys, NavMesh::kWalkable);

  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.stepHeight;
  params.userId = userId;
  params.tileX = layer.x;
  // Detour's tile grid lies flat, so its y is the world's z; storeys of one tile are told apart by
  // `tileLayer`.
  params.tileY = layer.z;
  params.tileLayer = layer.storey;
  params.cs = settings.cellSize;
  params.ch = kCellHeight;
  rcVcopy(params.bmin, &layer.extent.min.x);
  rcVcopy(params.bmax, &layer.extent.max.x);

  TilePolygons polygons;
  Require(dtCreateNavMeshData(&params, &polygons.data, &polygons.size));
  return polygons;
}

}  // namespace

std::optional<float> TileLayer::FloorNear(Vec3 point) const {
  // Only x and z choose the cell; a point beyond the tile is given the nearest cell at its edge.
  const Vec3 cells = (point - extent.min) * (kSide / (extent.max.x - extent.min.x));
  const int cell = Clamp(int(cells.z), 0, kSide - 1) * kSide + Clamp(int(cells.x), 0, kSide - 1);
  return heights[cell] != kNoFloor ? std::optional(FloorAt(cell)) : std::nullopt;
}

TileBaker::TileBaker(const BakeSettings& settings, const Extent& area)
    : settings(settings),
      area(area),
      radiusCells(int(std::ceil(settings.agentRadius / settings.cellSize))),
      heightCells(int(std::ceil(settings.agentHeight / kCellHeight))),
      climbCells(int(std::ceil(settings.stepHeight / kCellHeight))) {
  // Leaves room below the lowest solid, from 0 down to -1 or from -0.3 down to -2. A floor at the
  // very bottom would otherwise fall on level 0, which `Rasterize` skips.
  this->area.min.y = std::floor(area.min.y) - 1;
}

// Erosion also eats inwards from the rim of the field. The border takes that loss, with two cells
// to spare: a radius of 0.5 in cells of 0.25 gives 2 + 2 = 4.
int TileBaker::Border() const { return radiusCells + 2; }

Extent TileBaker::TileExtent(int x, int z) const {
  const Vec3 corner = area.min + Vec3(x, 0, z) * TileSize();
  const Extent tile{corner, {corner.x + TileSize(), area.max.y, corner.z + TileSize()}};
  return tile.Grown(Vec3(1, 0, 1) * (Border() * settings.cellSize));
}

std::vector<TileLayer> TileBaker::BakeLayers(std::span<const Convex> solids) const {
  const Vec3 count = glm::ceil((area.max - area.min) / TileSize());
  // Written as a negation so that a NaN count, which fails every comparison, is rejected too. It
  // has to precede the loops, which convert the counts to `int`.
  if (!(settings.cellSize > 0 && count.x * count.z <= kMaxTiles)) {
    throw std::runtime_error("The navigation mesh would cover too many cells");
  }
  std::vector<Extent> extents;
  for (const Convex& solid : solids) extents.push_back(solid.GetExtent());

  std::vector<TileLayer> layers;
  std::vector<Convex> nearby;
  for (int z = 0; z < int(count.z); ++z) {
    for (int x = 0; x < int(count.x); ++x) {
      const Extent tile = TileExtent(x, z);
      nearby.clear();
      for (size_t i = 0; i < solids.size(); ++i) {
        if (extents[i].Touches(tile)) nearby.push_back(solids[i]);
      }
      if (!nearby.empty()) BakeTile(x, z, nearby, layers);
    }
  }
  return layers;
}

void TileBaker::BakeTile(int x, int z, std::span<const Convex> solids,
                         std::vector<TileLayer>& layers) const {
  rcContext context(false);
  const Extent extent = TileExtent(x, z);
  // `rcBuildHeightfieldLayers` cuts the border off again, which leaves the `kSide` cells a side
  // that `CopyLayer` reads.
  const int side = kSide + 2 * Border();

  rcHeightfield field;
  Require(rcCreateHeightfield(&context, field, side, side, &extent.min.x, &extent.max.x,
                              settings.cellSize, kCellHeight));
  for (const Convex& solid : solids) Rasterize(context, field, solid, settings.maxSlope);
  // The order matters: this filter can make a low step walkable, and the next one takes back
  // whatever lacks headroom.
  rcFilterLowHangingWalkableObstacles(&context, climbCells, field);
  rcFilterWalkableLowHeightSpans(&context, heightCells, field);
  // Done before the erosion, so that agents keep their radius away from the line as they do from a
  // wall.
  KeepWithin(field, settings.within);

  rcCompactHeightfield floors;
  Require(rcBuildCompactHeightfield(&context, heightCells, climbCells, field, floors));
  Require(rcErodeWalkableArea(&context, radiusCells, floors));

  rcHeightfieldLayerSet storeys;
  Require(rcBuildHeightfieldLayers(&context, floors, Border(), heightCells, storeys));
  for (int storey = 0; storey < storeys.nlayers; ++storey) {
    layers.push_back(CopyLayer(storeys.layers[storey], x, z, storey));
  }
}

Extent TileBaker::HoleExtent(const Convex& obstacle) const {
  Convex widened = obstacle;
  widened.halfExtents += Vec3(1, 0, 1) * settings.agentRadius;
  Extent hole = widened.GetExtent();
  const float halfHeight = obstacle.halfExtents.y;
  // Floors up to an agent's height below the obstacle are cut as well, for lack of headroom. With
  // a centre at 1, a half height of 0.5 and agents 1.8 tall, the hole reaches from -1.3 to 1.5.
  hole.min.y = obstacle.center.y - halfHeight - settings.agentHeight;
  hole.max.y = obstacle.center.y + halfHeight;
  return hole;
}

void TileBaker::Carve(const TileLayer& layer, const Convex& obstacle,
                      std::span<std::uint8_t> areas) const {
  const Extent hole = HoleExtent(obstacle);
  ForEachCell(layer.extent.min, settings.cellSize, kSide, hole, [&](int x, int z, Vec3 middle) {
    const int cell = z * kSide + x;
    const float floor = layer.FloorAt(cell);
    // The extent is only a rough bound; `Covers` decides by the real outline. The radius is added
    // here because the erosion in `BakeTile` knew nothing of obstacles.
    if (floor >= hole.min.y && floor <= hole.max.y &&
        Covers(obstacle, middle, settings.agentRadius)) {
      areas[cell] = DT_TILECACHE_NULL_AREA;
    }
  });
}

TilePolygons TileBaker::BuildPolygons(const TileLayer& layer, std::span<const Convex> obstacles,
                                      int userId) const {
  // Carving a copy keeps the baked areas whole, so ground comes back once an obstacle is left out
  // of a later call.
  TileLayer carved = layer;
  for (const Convex& obstacle : obstacles) Carve(layer, obstacle, carved.areas);

  dtTileCacheLayerHeader header{};
  header.width = kSide;
  header.height = kSide;
  std::vector<std::uint8_t> regions(kCells);
  dtTileCacheLayer cells{.header = &header,
                         .regCount = 0,
                         .heights = carved.heights.data(),
                         .areas = carved.areas.data(),
                         .cons = carved.connections.data(),
                         .regs = regions.data()};

  PolygonScratch scratch;
  Require(dtStatusSucceed(dtBuildTileCacheRegions(&scratch.memory, cells, climbCells)));
  Require(dtStatusSucceed(dtBuildTileCacheContours(&scratch.memory, cells, climbCells,
                                                   kMaxOutlineError, *scratch.outlines)));
  // Obstacles may cover all the ground of a layer; that gives an empty tile, not an error.
  if (scratch.outlines->nconts == 0) return {};
  Require(
      dtStatusSucceed(dtBuildTileCachePolyMesh(&scratch.memory, *scratch.outlines, *scratch.mesh)));
  return Pack(*scratch.mesh, layer, settings, userId);
}

}  // namespace holdout
