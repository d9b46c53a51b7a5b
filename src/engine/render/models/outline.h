#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// The corners of a simple polygon.
using Outline = std::vector<Vec2>;

/// The same polygon, counter-clockwise with y up and without repeated corners.
Outline Tidied(Outline outline);
/// Three indices for each triangle of a tidied outline, in its own sense of rotation.
std::vector<uint32_t> Triangulate(const Outline& outline);
/// Moves the edges of a tidied outline inwards.
Outline Inset(const Outline& outline, float distance);
/// The offset from `corner` that is one unit to the left of both edges that meet there.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after);
/// Whether a line bends so much at `corner` that it should show an edge there.
bool IsCrease(Vec2 before, Vec2 corner, Vec2 after);

/// Cuts every corner off, `times` over. An open line keeps its ends.
template <typename Point>
std::vector<Point> Curved(std::vector<Point> points, int times, bool closed) {
  for (; times > 0; --times) {
    std::vector<Point> cut;
    const size_t edges = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < edges; ++i) {
      const Point from = points[i];
      const Point to = points[(i + 1) % points.size()];
      cut.push_back(!closed && i == 0 ? from : glm::mix(from, to, 0.25f));
      cut.push_back(!closed && i + 1 == edges ? to : glm::mix(from, to, 0.75f));
    }
    points = std::move(cut);
  }
  return points;
}

}  // namespace holdout
