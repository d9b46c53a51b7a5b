#pragma once

#include "engine/ui/layout/grid_layout.h"

namespace holdout {

class BoxCollider;

/// A grid of widgets whose cells share its rectangle equally.
class FlexibleGridLayout final : public GridLayout {
 public:
  static void Describe(Fields<FlexibleGridLayout>& fields);

 private:
  void Arrange(std::span<RectTransform* const> children) override;

  int columnCount = 1;
  int rowCount = 1;
};

/// A layout element that keeps a collider the size of its rectangle.
class LayoutElementExtended final : public LayoutElement {
 public:
  static void Describe(Fields<LayoutElementExtended>& fields);

 private:
  void OnRectChanged() override;

  Ref<BoxCollider> elementCollider;
};

}  // namespace holdout
