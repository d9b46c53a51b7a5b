/*
 * Counts the cells per row and column, aligns the block that they make and puts each child into
 * its cell. The setters store a value and mark the group dirty, and Arrange does the work later.
 * It calls FitAround before Aligned, since fitting may resize the group.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/content/fields.h"

namespace holdout {

void GridLayout::Describe(Fields<GridLayout>& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("cellSize", &GridLayout::cellSize);
  fields.Add("spacing", &GridLayout::spacing);
  fields.Add("columns", &GridLayout::columns);
  fields.Add("rows", &GridLayout::rows);
  fields.Add("byColumn", &GridLayout::byColumn);
}

void GridLayout::SetCellSize(Vec2 value) {
  cellSize = value;
  MarkDirty();
}

void GridLayout::SetSpacing(Vec2 value) {
  spacing = value;
  MarkDirty();
}

void GridLayout::SetFixedColumns(int count) {
  columns = count;
  rows = 0;
  MarkDirty();
}

void GridLayout::SetFixedRows(int count) {
  rows = count;
  columns = 0;
  MarkDirty();
}

void GridLayout::Arrange(std::span<RectTransform* const> children) {
  const int count = children.size();
  // At least 1, because it divides below.
  const int perRow = std::max(ColumnsFor(count), 1);
  const int perColumn =
      byColumn && rows > 0 ? std::min(rows, count) : (count + perRow - 1) / perRow;
  const Vec2 cells(std::min(perRow, count), perColumn);
  const Vec2 step = cellSize + spacing;
  const Vec2 contentSize = count > 0 ? cells * step - spacing : Vec2(0);
  const Rect block = Aligned(contentSize, FitAround(contentSize));

  for (int i = 0; i < count; ++i) {
    // Filled by column with 3 to a column, child 4 goes to column 1, row 1, counted from 0.
    const Vec2 cell = byColumn ? Vec2(i / perColumn, i % perColumn) : Vec2(i % perRow, i / perRow);
    const Vec2 offset = cell * step;
    // Rows go down while y grows upwards, so the offset and the cell height come off the top.
    Place(*children[i],
          {block.x + offset.x, block.Max().y - offset.y - cellSize.y, cellSize.x, cellSize.y});
  }
}

int GridLayout::ColumnsFor(int childCount) const {
  if (columns > 0) return columns;
  if (rows > 0) return (childCount + rows - 1) / rows;
  const float step = cellSize.x + spacing.x;
  if (FitsContent(0) || step <= 0) return childCount;
  const float room = GetRectTransform().Width() - Padding().Total().x;
  // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps 2.9999 from becoming 2.
  return FloorToInt((room + spacing.x) / step + 0.001f);
}

}  // namespace holdout
