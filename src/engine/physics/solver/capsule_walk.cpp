#include "engine/physics/solver/capsule_walk.h"

#include <cmath>
#include <limits>

namespace holdout {
namespace {

/// The room kept to whatever the capsule runs into, so that rounding never leaves it inside.
constexpr float kSkin = 0.001f;
constexpr float kNegligible = 1e-5f;
/// How near the ground must be to count for a capsule that was not on it.
constexpr float kGroundReach = 0.02f;
/// Anything less steep than this carries the capsule, even where it could not walk up.
constexpr float kMinSupportNormalY = 0.2f;
constexpr int kMaxPasses = 4;

/// The shortest way out for a body that is deep inside a solid. It is never downward, where the
/// ground would be.
Vec3 WayOut(const Convex& body, const Convex& solid) {
  Vec3 best{0};
  float least = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec3& side : {solid.axes[axis], -solid.axes[axis]}) {
      const float depth =
          solid.Reach(side) + body.Reach(side) - Dot(body.center - solid.center, side);
      if (side.y < -kMinSupportNormalY || depth >= least) continue;
      least = depth;
      best = side * (depth + kSkin);
    }
  }
  return best;
}

}  // namespace

CapsuleWalk::CapsuleWalk(const Convex& capsule, std::span<const Convex> solids, float stepOffset,
                         float slopeLimit)
    : capsule(capsule),
      solids(solids),
      stepOffset(stepOffset),
      minFloorNormalY(std::max(std::cos(slopeLimit * kDegToRad), kMinSupportNormalY)) {}

bool CapsuleWalk::Move(Vec3 motion, bool wasGrounded) {
  LeaveOverlaps();
  if (motion.y > 0) Advance(kUp, motion.y);
  Walk(Flat(motion), wasGrounded);
  if (motion.y > 0) return false;
  if (motion.y < 0 && Fall(-motion.y)) return true;
  return KeepToGround(wasGrounded ? std::max(stepOffset, kGroundReach) : kGroundReach);
}

Convex CapsuleWalk::Body() const {
  Convex body = capsule;
  body.center += offset;
  return body;
}

std::optional<SweepHit> CapsuleWalk::Probe(Vec3 direction, float distance) const {
  Convex body = Body();
  body.radius += kSkin;
  std::optional<SweepHit> nearest;
  for (const Convex& solid : solids) {
    const auto hit = Sweep(body, direction, distance, solid, StartOverlap::BlockGoingDeeper);
    if (!hit) continue;
    // Of two things touched at once, the flatter is the one to stand on.
    if (nearest && hit->distance == distance && hit->normal.y <= nearest->normal.y) continue;
    nearest = hit;
    distance = hit->distance;
  }
  return nearest;
}

std::optional<SweepHit> CapsuleWalk::Advance(Vec3 direction, float distance) {
  const auto hit = Probe(direction, distance);
  offset += direction * (hit ? hit->distance : distance);
  return hit;
}

void CapsuleWalk::LeaveOverlaps() {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const Vec3 before = offset;
    for (const Convex& solid : solids) {
      const Gap gap = MeasureGap(Body(), solid);
      if (gap.distance > -kNegligible) continue;
      offset += gap.normal == kZero ? WayOut(Body(), solid) : gap.normal * (kSkin - gap.distance);
    }
    if (offset == before) return;
  }
}

void CapsuleWalk::Walk(Vec3 motion, bool mayStep) {
  const Vec3 start = offset;
  if (!Slide(motion) || !mayStep) return;

  const Vec3 slid = offset;
  offset = start;
  const bool isBetter = StepOver(motion) && Dot(offset - slid, motion) > 0;
  if (!isBetter) offset = slid;
}

bool CapsuleWalk::Slide(Vec3 motion) {
  bool metWall = false;
  Vec3 left = motion;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const float length = Length(left);
    // Being turned back means a corner; going on would only make the capsule shiver in it.
    if (length < kNegligible || Dot(left, motion) <= 0) break;
    const auto hit = Advance(left / length, length);
    if (!hit) break;

    left = Flat(left) * (1 - hit->distance / length);
    if (hit->normal.y >= minFloorNormalY) {
      left.y = -Dot(left, hit->normal) / hit->normal.y;
      continue;
    }
    metWall = true;
    const Vec3 wall = Flat(hit->normal);
    if (Length(wall) < kNegligible) break;
    left -= wall * (Dot(left, wall) / Dot(wall, wall));
  }
  return metWall;
}

bool CapsuleWalk::StepOver(Vec3 motion) {
  const float startY = offset.y;
  const float highest = Body().GetExtent().min.y + stepOffset + kSkin;
  Advance(kUp, stepOffset);
  Slide(motion);
  const auto landing = Advance(-kUp, offset.y - startY);
  return !landing || (landing->point.y <= highest && IsFloor(*landing));
}

bool CapsuleWalk::IsFloor(const SweepHit& hit) const {
  if (hit.normal.y >= minFloorNormalY) return true;

  // On the edge of a step the normal is the capsule's own: look at the surface just beyond.
  constexpr float kInset = 0.02f;
  const Convex spot = Convex::Sphere(hit.point + (kUp - Flat(hit.normal)) * kInset, 0);
  for (const Convex& solid : solids) {
    const auto top = Sweep(spot, -kUp, 2 * kInset, solid);
    if (top && top->normal.y >= minFloorNormalY) return true;
  }
  return false;
}

bool CapsuleWalk::Fall(float distance) {
  Vec3 left = -kUp * distance;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const float length = Length(left);
    if (length < kNegligible) return false;
    const auto hit = Advance(left / length, length);
    if (!hit) return false;
    if (hit->normal.y >= kMinSupportNormalY) return true;

    left *= 1 - hit->distance / length;
    left -= hit->normal * Dot(left, hit->normal);
  }
  // Wedged between steep sides. That has to count as ground, or nobody could walk out of it.
  return true;
}

bool CapsuleWalk::KeepToGround(float reach) {
  const auto ground = Probe(-kUp, reach);
  if (!ground || ground->normal.y < kMinSupportNormalY) return false;
  offset.y -= ground->distance;
  return true;
}

}  // namespace holdout
