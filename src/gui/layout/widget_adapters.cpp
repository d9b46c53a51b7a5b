/*
 * Fits grid cells and a collider to the rectangle of their widget.
 */
#include "gui/layout/widget_adapters.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

void FlexibleGridLayout::Describe(Fields<FlexibleGridLayout>& fields) {
  GridLayout::Describe(fields);
  fields.Add("columnCount", &FlexibleGridLayout::columnCount);
  fields.Add("rowCount", &FlexibleGridLayout::rowCount);
}

void FlexibleGridLayout::Arrange(std::span<RectTransform* const> children) {
  // Counts below 1 are raised to 1 to keep the division below from dividing by zero.
  const Vec2 counts(std::max(columnCount, 1), std::max(rowCount, 1));
  // There is one gap fewer than there are cells: 330 wide with 20 of padding, 10 of spacing and 4
  // columns leaves 280, so each cell is 70 wide.
  const Vec2 room =
      GetComponent<RectTransform>()->Size() - Padding().Total() - Spacing() * (counts - 1.0f);
  if (CellSize() != room / counts) {
    SetFixedColumns(columnCount);
    SetCellSize(room / counts);
  }
  GridLayout::Arrange(children);
}

void LayoutElementExtended::Describe(Fields<LayoutElementExtended>& fields) {
  LayoutElement::Describe(fields);
  fields.Add("elementCollider", &LayoutElementExtended::elementCollider);
}

void LayoutElementExtended::OnRectChanged() {
  // The collider is optional, and its depth is fixed at 1.
  if (elementCollider) elementCollider->SetSize({GetComponent<RectTransform>()->Size(), 1});
}

}  // namespace holdout
