/*
 * Sorts batch objects into a flat grid by where they stand in x and z. A rebuild clears the root,
 * fills it with one fresh cell per column and row, then measures the marker and sends each batch
 * object below this component to the cell it stands in, whose child index follows from the order
 * of creation.
 */
#include "core/batching/tm_batching_tools.h"

#include "core/batching/tm_batch_object.h"
#include "core/utility/inspector_attributes.h"
#include "engine/content/fields.h"
#include "engine/render/frame/debug_lines.h"

namespace holdout {
namespace {

// Anything beyond the grid lands in the nearest edge cell. From 0 over a length of 10 with 4
// cells, 2.6 gives cell 1, while 10 gives 4, which the clamp brings back to 3.
int CellAlong(float position, float start, float length, int count) {
  return Clamp(FloorToInt((position - start) / length * static_cast<float>(count)), 0, count - 1);
}

}  // namespace

void tmStaticBatchedScenenode::Describe(Fields<tmStaticBatchedScenenode>& fields) {
  fields.Add("staticLink", &tmStaticBatchedScenenode::staticLink).Mark(ResourceLinkAttribute{});
}

void tmDynamicGridParentAssigner::Describe(Fields<tmDynamicGridParentAssigner>& fields) {
  fields.Add("extentsMarker", &tmDynamicGridParentAssigner::extentsMarker).Required();
  fields.Add("gridRoot", &tmDynamicGridParentAssigner::gridRoot).Required();
  fields.Add("xCols", &tmDynamicGridParentAssigner::xCols);
  fields.Add("yCols", &tmDynamicGridParentAssigner::yCols);
}

Rect tmDynamicGridParentAssigner::Extents() const {
  const Vec3 size = extentsMarker->LocalScale();
  const Vec3 corner = extentsMarker->Position() - size / 2.0f;
  return {corner.x, corner.z, size.x, size.z};
}

void tmDynamicGridParentAssigner::RebuildCells() {
  // Walks a copy, since destroying a child changes the root's own list.
  for (SceneObject* cell : std::vector(gridRoot->Children())) DestroyNow(cell);
  if (xCols < 1 || yCols < 1) return;
  for (int i = 0; i < xCols * yCols; ++i) {
    SceneObject::Create(fmt::format("Batch_cell_{0}:{1}", i % xCols, i / xCols), gridRoot);
  }

  const Rect area = Extents();
  for (tmBatchObject* part : GetComponentsInChildren<tmBatchObject>()) {
    const int column = CellAlong(part->Position().x, area.x, area.width, xCols);
    const int row = CellAlong(part->Position().z, area.y, area.height, yCols);
    // Cells were made row by row: with 3 columns, column 1 of row 2 is child 7. This needs a root
    // with no other children.
    part->SetRoot(&gridRoot->Child(row * xCols + column));
    part->SetBatchingType(tmBatchingType::Dynamic);
    part->Rebuild();
  }
}

void tmDynamicGridParentAssigner::DrawOutline() const {
  const Vec2 low = Extents().Min();
  const Vec2 high = Extents().Max();
  const float y = extentsMarker->Position().y;
  const Vec3 corners[] = {
      {low.x, y, low.y}, {high.x, y, low.y}, {high.x, y, high.y}, {low.x, y, high.y}};
  for (int i = 0; i < 4; ++i) DebugLines::Draw(corners[i], corners[(i + 1) % 4], {1, 0, 0, 1});
}

}  // namespace holdout
