#pragma once

#include <optional>

#include "engine/math/math.h"

namespace holdout {

/// A world-aligned box, by its corners.
struct Extent {
  Vec3 min{0};
  Vec3 max{0};

  Extent Grown(Vec3 by) const { return {min - by, max + by}; }
  bool Touches(const Extent& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
           max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
  }
  Extent Joined(const Extent& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
};

/// Every shape the physics knows, in world space: a box, its core, padded by a radius.
/// A sphere's core is a point, a capsule's a line, and a box has no padding.
struct Convex {
  Vec3 center{0};
  glm::mat3 axes{1};
  Vec3 halfExtents{0};
  float radius = 0;

  static Convex Sphere(Vec3 center, float radius);
  static Convex Box(Vec3 center, Vec3 halfExtents, Quat rotation);
  /// A box under any scale, mirrored or not. A skew is straightened out.
  static Convex Box(const Mat4& localToWorld, Vec3 localCenter, Vec3 size);

  /// False for a shape with a part that is infinite or not a number.
  bool IsSound() const;
  bool IsUpright() const { return std::abs(axes[1].y) > 0.999999f; }
  Extent GetExtent() const;
  /// How far the shape reaches from its centre along a unit direction.
  float Reach(Vec3 direction) const;
  Vec3 ClosestPoint(Vec3 point) const;

  bool operator==(const Convex&) const = default;
};

/// How a shape stands to another, the target.
struct Gap {
  float distance = 0;  ///< Negative when they overlap.
  Vec3 point{0};       ///< On the target.
  Vec3 normal{0};      ///< Out of the target; zero when even the cores overlap.
};

Gap MeasureGap(const Convex& shape, const Convex& target);

inline bool Overlap(const Convex& shape, const Convex& target) {
  return MeasureGap(shape, target).distance <= 0;
}

/// Where a swept shape first touches another.
struct SweepHit {
  float distance = 0;
  Vec3 point{0};
  Vec3 normal{0};
};

/// What a sweep makes of a target that it overlaps from the start.
enum class StartOverlap { Ignore, BlockGoingDeeper };

/// Where `shape`, moving along the unit `direction`, first touches `target`.
std::optional<SweepHit> Sweep(Convex shape, Vec3 direction, float maxDistance, const Convex& target,
                              StartOverlap startOverlap = StartOverlap::Ignore);

}  // namespace holdout
