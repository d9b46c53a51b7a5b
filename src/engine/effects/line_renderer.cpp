/*
 * Turns a list of points into knots for the ribbon base, each marked with its share of the whole
 * length.
 */
#include "engine/effects/line_renderer.h"

#include "engine/content/fields.h"

namespace holdout {

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  RibbonRenderer::Describe(fields);
  fields.Add("points", &LineRenderer::points);
  fields.Add("worldSpace", &LineRenderer::worldSpace);
}

Bounds LineRenderer::WorldBounds() const {
  // Starts from a real point, so the world's origin is not drawn into the box.
  Bounds bounds{points.empty() ? Position() : InWorld(points.front())};
  for (const Vec3& point : points) bounds.Encapsulate(InWorld(point));
  return Widened(bounds);
}

void LineRenderer::Submit(DrawList& list) {
  std::vector<Knot> knots;
  float length = 0;
  for (const Vec3& point : points) {
    const Vec3 position = InWorld(point);
    if (!knots.empty()) length += Distance(knots.back().position, position);
    knots.push_back({position, length});
  }
  // Stops fewer than two points, coinciding points and NaN before the division. Points at 0, 1 and
  // 4 on an axis get progress 0, 0.25 and 1.
  if (!(length > 0)) return;
  for (Knot& knot : knots) knot.progress /= length;
  SubmitRibbon(list, knots);
}

}  // namespace holdout
