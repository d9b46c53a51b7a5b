#pragma once

#include <optional>
#include <span>

#include "engine/physics/solver/convex.h"

namespace holdout {

/// One move of an upright capsule among the solid shapes around it.
class CapsuleWalk {
 public:
  CapsuleWalk(const Convex& capsule, std::span<const Convex> solids, float stepOffset,
              float slopeLimit);

  /// Makes the move, and says whether it ended on the ground.
  bool Move(Vec3 motion, bool wasGrounded);
  /// How far the capsule has come.
  Vec3 Offset() const { return offset; }

 private:
  Convex Body() const;
  std::optional<SweepHit> Probe(Vec3 direction, float distance) const;
  /// Goes straight until something is in the way.
  std::optional<SweepHit> Advance(Vec3 direction, float distance);

  void LeaveOverlaps();
  void Walk(Vec3 motion, bool mayStep);
  /// Says whether a wall was in the way.
  bool Slide(Vec3 motion);
  bool StepOver(Vec3 motion);
  bool IsFloor(const SweepHit& hit) const;
  bool Fall(float distance);
  bool KeepToGround(float reach);

  Convex capsule;
  std::span<const Convex> solids;
  float stepOffset;
  float minFloorNormalY;
  Vec3 offset{0};
};

}  // namespace holdout
