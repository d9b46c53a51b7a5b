#pragma once

#include "engine/ui/layout/layout_group.h"

namespace holdout {

/// Lines its children up, each at its own size.
class LineLayout : public LayoutGroup {
 public:
  static void Describe(Fields<LineLayout>& fields);

  float Spacing() const { return spacing; }
  void SetSpacing(float value);

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  void Arrange(std::span<RectTransform* const> children) override;
  void SizeChildren(std::span<RectTransform* const> children) const;
  Vec2 Measure(std::span<RectTransform* const> children) const;

  float spacing = 0;
  bool stretch = false;  ///< Children fill it across the line.

  int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

}  // namespace holdout
