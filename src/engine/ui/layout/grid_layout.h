#pragma once

#include "engine/ui/layout/layout_group.h"

namespace holdout {

/// Puts its children into equal cells, row by row from the top left. With neither a column nor a
/// row count, a row holds as many as there is room for.
class GridLayout : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayout>& fields);

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value);
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value);
  /// Each replaces the other.
  void SetFixedColumns(int count);
  void SetFixedRows(int count);

 protected:
  /// A subclass may set the cell size and the counts, and then call this.
  void Arrange(std::span<RectTransform* const> children) override;

 private:
  int ColumnsFor(int childCount) const;

  Vec2 cellSize{100, 100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;
  bool byColumn = false;  ///< Fills column by column instead.
};

}  // namespace holdout
