#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/solver/convex.h"

namespace holdout {

/// Who the mesh is for, and how finely it is made.
struct BakeSettings {
  float agentRadius = 0.5f;
  float agentHeight = 1.8f;
  float stepHeight = 0.3f;
  float maxSlope = 45;  ///< Degrees.
  float cellSize = 0.25f;
  /// Seen from above, with y for z: no ground outside this closed line is walkable. Empty for
  /// no such line.
  std::vector<Vec2> within;
};

/// One storey of one tile, as a grid of cells from which polygons can be made again and again.
struct TileLayer {
  static constexpr int kSide = 48;  ///< Cells.
  /// A power of two, so that whole heights, and above all 0, come out exactly.
  static constexpr float kCellHeight = 1.f / 16;
  static constexpr std::uint8_t kNoFloor = 0xff;

  int x = 0;
  int z = 0;
  int storey = 0;
  Extent extent;
  std::vector<std::uint8_t> heights;
  std::vector<std::uint8_t> areas;
  std::vector<std::uint8_t> connections;

  float FloorAt(int cell) const { return extent.min.y + heights[cell] * kCellHeight; }
  /// The height of the cell under a point, or of the one at the edge for a point just outside.
  std::optional<float> FloorNear(Vec3 point) const;
};

/// Tile data for Detour, which whoever adds it to a mesh takes over. Empty without polygons.
struct TilePolygons {
  unsigned char* data = nullptr;
  int size = 0;
};

/// Turns solid shapes into tiles of a navigation mesh.
class TileBaker {
 public:
  static constexpr int kMaxPolygons = 1 << 10;  ///< Of one layer.

  TileBaker(const BakeSettings& settings, const Extent& area);

  Vec3 Origin() const { return area.min; }
  float TileSize() const { return settings.cellSize * TileLayer::kSide; }

  /// The walkable cells of the whole area, ordered by z, x and storey.
  std::vector<TileLayer> BakeLayers(std::span<const Convex> solids) const;
  /// `userId` goes into the header of the tile.
  TilePolygons BuildPolygons(const TileLayer& layer, std::span<const Convex> obstacles,
                             int userId) const;
  /// Where floors are lost to an obstacle.
  Extent HoleExtent(const Convex& obstacle) const;

 private:
  int Border() const;
  Extent TileExtent(int x, int z) const;
  void BakeTile(int x, int z, std::span<const Convex> solids, std::vector<TileLayer>& layers) const;
  void Carve(const TileLayer& layer, const Convex& obstacle, std::span<std::uint8_t> areas) const;

  BakeSettings settings;
  Extent area;
  int radiusCells;
  int heightCells;
  int climbCells;
};

}  // namespace holdout
