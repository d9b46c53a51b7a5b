/*
 * A pair of whole coordinates with the arithmetic, comparison and conversions that grid code
 * needs.
 */
#pragma once

#include <string>

#include "engine/math/math.h"

namespace holdout {

/// A cell of a grid.
struct Vector2i {
  int x = 0;
  int y = 0;

  static const Vector2i zero, one, left, right, up, down;

  /// Along the axes, as one walks city blocks.
  static int Distance(Vector2i a, Vector2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

  bool operator==(const Vector2i&) const = default;
  Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
  Vec3 ConvertToV3() const { return {x, y, 0}; }
  // Equal cells hash alike, but so do mirrored ones: (1, 2) and (2, 1) both give 3.
  int GetHashCode() const { return x ^ y; }
  std::string ToString() const { return std::to_string(x) + "  " + std::to_string(y); }
};

// Defined out here because `Vector2i` is incomplete inside its own body, where a constexpr member
// of that type is not possible.
inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace holdout
