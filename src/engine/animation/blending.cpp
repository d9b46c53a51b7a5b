/*
 * Works out how much each clip of a state counts, and the root motion that follows. BlendWeights
 * picks the method by the number of blend parameters: one places the clips along a line, two
 * spread them around a centre by direction. BlendVelocity then combines the clips' velocities by
 * such shares.
 */
#include "engine/animation/blending.h"

namespace holdout {
namespace {

using ClipWeights = AnimationController::ClipWeights;
using Points = std::vector<AnimationController::BlendPoint>;

/// The points are in rising order.
ClipWeights AlongLine(const Points& points, float value) {
  // Needs two points, which BlendWeights ensures. With points at 0, 1 and 3 and a value of 2,
  // `upper` stops at 2, and the last two clips get half each.
  ClipWeights weights{};
  std::size_t upper = 1;
  while (upper + 1 < points.size() && points[upper].at.x < value) ++upper;
  weights[upper] = InverseLerp(points[upper - 1].at.x, points[upper].at.x, value);
  weights[upper - 1] = 1 - weights[upper];
  return weights;
}

/// A measure that grows with the anticlockwise turn between two directions, from 0 up to 4.
/// It orders directions as the angle would, without the trigonometry.
float Turn(Vec2 from, Vec2 to) {
  // Neither direction may be zero, or this divides by zero. From (0, 1), the directions (-1, 0),
  // (0, -1) and (1, 0) measure 1, 2 and 3.
  const float along = Dot(from, to);
  const float across = from.x * to.y - from.y * to.x;
  const float half = 1 - along / (std::abs(along) + std::abs(across));
  return across >= 0 ? half : 4 - half;
}

ClipWeights ByDirection(const Points& points, Vec2 value) {
  constexpr float kFullTurn = 4;
  constexpr float kCentreRadius = 0.001f;
  struct Neighbour {
    std::size_t index = 0;
    float turn = kFullTurn + 1;
  };

  const float reach = Length(value);
  const Vec2 direction = reach > kCentreRadius ? value : Vec2(0, 1);
  std::optional<std::size_t> centre;
  Neighbour ahead;
  Neighbour behind;
  for (std::size_t index = 0; index < points.size(); ++index) {
    if (points[index].at == Vec2(0)) {
      centre = index;
      continue;
    }
    const float turn = Turn(direction, points[index].at);
    if (turn < ahead.turn) ahead = {index, turn};
    if (kFullTurn - turn < behind.turn) behind = {index, kFullTurn - turn};
  }

  // The nearer neighbour gets more. For a value of (0, 0.5) between points (-1, 0) and (1, 0),
  // with a centre, both turns are 1 and the rim is 1, so the centre gets 0.5 and the others 0.25
  // each.
  const float aheadShare = behind.turn / (ahead.turn + behind.turn);
  const float rim =
      Lerp(Length(points[behind.index].at), Length(points[ahead.index].at), aheadShare);
  const float outward = centre ? InverseLerp(0, rim, reach) : 1;
  ClipWeights weights{};
  if (centre) weights[*centre] = 1 - outward;
  // Added rather than assigned, because a lone point off the centre is both ahead and behind.
  weights[ahead.index] += outward * aheadShare;
  weights[behind.index] += outward * (1 - aheadShare);
  return weights;
}

}  // namespace

ClipWeights BlendWeights(const AnimationController::State& state,
                         std::span<const float> parameters) {
  if (state.clips.size() < 2) return {1};
  const std::vector<int>& by = state.blendParameters;
  if (by.size() == 1) return AlongLine(state.clips, parameters[by[0]]);
  return ByDirection(state.clips, {parameters[by[0]], parameters[by[1]]});
}

Vec3 BlendVelocity(const AnimationController::State& state, const ClipWeights& weights) {
  Vec3 heading = kZero;
  float speed = 0;
  for (std::size_t index = 0; index < state.clips.size(); ++index) {
    if (weights[index] == 0) continue;
    heading += state.clips[index].clip.velocity * weights[index];
    speed += Length(state.clips[index].clip.velocity) * weights[index];
  }
  // Equal parts of (0, 0, 2) and (2, 0, 0) sum to a length of about 1.41, but the speed stays 2.
  return Normalized(heading) * speed;
}

}  // namespace holdout
