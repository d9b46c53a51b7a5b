#pragma once

#include <vector>

#include "engine/effects/ribbon_renderer.h"

namespace holdout {

/// Draws a band through a list of points, in the object's space unless `worldSpace` is set.
class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<LineRenderer>& fields);

  std::span<const Vec3> Points() const { return points; }
  int PointCount() const { return static_cast<int>(points.size()); }
  void SetPoints(std::span<const Vec3> value) { points.assign(value.begin(), value.end()); }
  void SetPointCount(int count) { points.resize(std::max(count, 0), kZero); }
  void SetPoint(int index, Vec3 point) { points.at(index) = point; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  Vec3 InWorld(Vec3 point) const { return worldSpace ? point : Object().TransformPoint(point); }

  std::vector<Vec3> points;
  bool worldSpace = false;
};

}  // namespace holdout
