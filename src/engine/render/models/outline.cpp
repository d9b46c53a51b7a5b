/*
 * Geometry of flat polygons and lines: it tidies outlines, cuts them into triangles by clipping
 * ears, and offsets their corners. `Triangulate` and `Inset` rely on the counter-clockwise order
 * that `Tidied` sets up.
 */
#include "engine/render/models/outline.h"

#include <algorithm>
#include <numeric>

namespace holdout {
namespace {

constexpr float kCreaseCosine = 0.76f;  // About 40 degrees.

// Twice the signed area of the triangle: positive if the path turns left at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Zero for coinciding points, which normalising would turn into NaN.
Vec2 Direction(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(to - from); }

bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, size_t tip) {
  const Vec2 a = outline[left[(tip + left.size() - 1) % left.size()]];
  const Vec2 b = outline[left[tip]];
  const Vec2 c = outline[left[(tip + 1) % left.size()]];
  // A corner that is straight or bends inwards cannot be cut off.
  if (Turn(a, b, c) <= 0) return false;
  return std::ranges::none_of(left, [&](uint32_t index) {
    const Vec2 p = outline[index];
    // Compares positions and not indices, so that another corner at the same place as a tip does
    // not block the ear.
    if (p == a || p == b || p == c) return false;
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

}  // namespace

Outline Tidied(Outline outline) {
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();

  float area = 0;
  // A fan from the first corner sums to twice the signed area even for a concave outline, as the
  // parts outside cancel out. A negative sum means clockwise.
  for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);

  std::vector<uint32_t> indices;
  size_t tip = 0;
  while (left.size() >= 3) {
    // An outline that crosses itself runs out of ears; any corner will do then.
    for (size_t tried = 0; tried < left.size() && !IsEar(outline, left, tip); ++tried) {
      tip = (tip + 1) % left.size();
    }
    indices.push_back(left[(tip + left.size() - 1) % left.size()]);
    indices.push_back(left[tip]);
    indices.push_back(left[(tip + 1) % left.size()]);
    left.erase(left.begin() + tip);
    // Skipping a corner avoids a fan of slivers.
    tip = (tip + 1) % left.size();
  }
  return indices;
}

Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
  constexpr float kShortestDivisor = 0.4f;  // Keeps the mitres of sharp tips from shooting out.
  const Vec2 in = Direction(before, corner);
  const Vec2 out = Direction(corner, after);
  // At a right-angled left turn from (1, 0) to (0, 1) this is (1, 1) / 1. Turned by 90 degrees it
  // gives (-1, 1), one unit to the left of both edges.
  const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), kShortestDivisor);
  return {-along.y, along.x};
}

Outline Inset(const Outline& outline, float distance) {
  const size_t count = outline.size();
  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 mitre =
        Mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
    inset.push_back(outline[i] + mitre * distance);
  }
  return inset;
}

bool IsCrease(Vec2 before, Vec2 corner, Vec2 after) {
  // Coinciding points have a zero direction and so a product of 0, which counts as a crease.
  return glm::dot(Direction(before, corner), Direction(corner, after)) < kCreaseCosine;
}

}  // namespace holdout
