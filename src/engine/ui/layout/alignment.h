#pragma once

#include "engine/math/math.h"

namespace holdout {

class DataNode;

/// The part of its parent that a rectangle holds on to, in fractions from the bottom left.
struct Anchors {
  /// A preset such as "top-left" or "stretch", `[x, y]` or `[left, bottom, right, top]`.
  static Anchors FromData(const DataNode& node);
  DataNode ToData() const;

  bool Stretches(int axis) const { return min[axis] != max[axis]; }
  bool operator==(const Anchors&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// A place in a rectangle, in fractions from its bottom left.
struct Alignment {
  /// "center", "left", "top-right" and so on, or `[x, y]`.
  static Alignment FromData(const DataNode& node);
  DataNode ToData() const;

  Vec2 fraction{0.5f};
};

/// Distances inwards from the edges of a rectangle.
struct Margins {
  /// One number, `[sides, top and bottom]` or `[left, bottom, right, top]`.
  static Margins FromData(const DataNode& node);
  DataNode ToData() const;

  Vec2 Total() const { return {left + right, bottom + top}; }
  Rect Inside(const Rect& rect) const;

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// The sides of its own rectangle that a widget sizes to what is in it.
enum class Fit { None, Width, Height, Both };

constexpr bool Fits(Fit fit, int axis) {
  return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

}  // namespace holdout
