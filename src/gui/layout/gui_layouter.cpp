/*
 * Lays out nested rows and columns. A root layouter takes the screen as its rectangle, splits it
 * among the cells on its direct children, and each cell passes its share to its handlers. A
 * handler may itself be a layouter, so the split goes on down the tree. `occupiedPixels` tells
 * whether a layouter has a rectangle yet: `Initialize` does nothing when it is set, so a root has
 * to be reset before it can take a new screen size.
 */
#include "gui/layout/gui_layouter.h"

#include "core/debug/custom_debug.h"
#include "core/textures/glyx_system.h"
#include "engine/content/fields.h"
#include "gui/layout/size_helper.h"

namespace holdout {
namespace {

int AxisOf(GUILayouterType type) { return type == GUILayouterType::Horizontal ? 0 : 1; }

/// 0 for a flexible cell.
float FixedLength(const GUILayoutCell& cell, float total) {
  if (cell.Type() == GUILayoutCellType::Flexible) return 0;
  // In a total of 800, a relative size of 0.25 is 200 pixels; a fixed size of 200 is 200 in any
  // total.
  return cell.SizeValue() * (cell.Type() == GUILayoutCellType::RelativeFixedSize ? total : 1);
}

}  // namespace

void GUILayoutCell::Describe(Fields<GUILayoutCell>& fields) {
  fields.Add("type", &GUILayoutCell::type);
  fields.Add("layoutHandlerObjects", &GUILayoutCell::layoutHandlerObjects);
  fields.Add("sizeValue", &GUILayoutCell::sizeValue);
  fields.Add("cellContentAnchor", &GUILayoutCell::cellContentAnchor);
}

void GUILayoutCell::OnCreate() {
  SetSizeValue(sizeValue);
  ResetLayoutHandlers();
}

// Takes the undoubled size: on a retina screen a fixed 50 is stored as 100. Passing `SizeValue()`
// back in would double it again.
void GUILayoutCell::SetSizeValue(float value) {
  sizeValue = value * (type == GUILayoutCellType::FixedSize && GlyxSystem::IsRetina() ? 2 : 1);
}

void GUILayoutCell::ResetLayoutHandlers() {
  layoutHandlers.clear();
  // Copied before the object can be renamed, so that several warnings in one pass show the same
  // name. The mark is added once, however often this runs.
  const std::string name = Name();
  for (const SceneObject* object : layoutHandlerObjects) {
    auto* handler = object != nullptr ? object->GetComponent<ILayoutCellHandler>() : nullptr;
    if (handler == nullptr) {
      constexpr std::string_view kMark = "(NOT_FOUND_HANDLERS)";
      if (!Name().ends_with(kMark)) Object().SetName(name + std::string(kMark));
      CustomDebug::LogWarning("no handlers found in GUILayoutCell references, scenenode name = {}",
                              name);
    } else if (std::ranges::count(layoutHandlers, handler, &Ref<ILayoutCellHandler>::Get) == 0) {
      // Two entries that lead to the same handler count once, so it is not repositioned twice in a
      // pass.
      layoutHandlers.emplace_back(handler);
    }
  }
}

void GUILayoutCell::Reposition(GUILayouterType layouterType, const Rect& rect) {
  received = {layouterType, cellContentAnchor, rect};
  Vec3 position = Object().LocalPosition();
  // Only the coordinate along the layouter's axis is set; the other one is left to the scene.
  position[AxisOf(layouterType)] = rect.Center()[AxisOf(layouterType)];
  Object().SetLocalPosition(position);

  // Covers a layout that reaches the cell before `OnCreate`, and looks again each time while none
  // are found. The loop below runs on a copy, so a handler may cause the list to be rebuilt.
  if (layoutHandlers.empty()) ResetLayoutHandlers();
  for (ILayoutCellHandler* handler : std::vector(layoutHandlers)) {
    if (handler != nullptr) handler->RepositionForCell(received);
  }
}

void GUILayouter::Describe(Fields<GUILayouter>& fields) {
  fields.Add("type", &GUILayouter::type);
  fields.Add("rotationType", &GUILayouter::rotationType);
  fields.Add("isRootLayouter", &GUILayouter::isRootLayouter);
  fields.Add("isInversed", &GUILayouter::isInversed);
}

void GUILayouter::OnCreate() {
  if (!isRootLayouter) return;
  // Subscribed at creation and not dropped on disable, so a root hidden for the wrong rotation
  // still hears the turn that should show it.
  GUIOrientationManager::OnDeviceOrientationChanged().Subscribe(this,
                                                                &GUILayouter::OnOrientationChanged);
}

void GUILayouter::OnStart() {
  if (!isRootLayouter) return;
  ShowIfRotationFits();
  Initialize();
}

void GUILayouter::OnEnable() {
  // Makes up for a turn that came while the object was inactive, when no routine was started.
  if (std::exchange(isDirty, false)) StartRoutine(InitializeAtEndOfFrame());
}

void GUILayouter::ShowIfRotationFits() {
  if (rotationType == GUILayouterRotationType::Both) return;
  Object().SetActive(rotationType == GUIOrientationManager::CurrentRotationType());
}

void GUILayouter::OnOrientationChanged() {
  // Comes first, because it may switch the object on or off, and that decides between laying out
  // now and waiting for `OnEnable`.
  ShowIfRotationFits();
  ResetLayouter();
  isDirty = !IsActiveAndEnabled();
  if (!isDirty) StartRoutine(InitializeAtEndOfFrame());
}

Routine GUILayouter::InitializeAtEndOfFrame() {
  co_await EndOfFrame();
  Initialize();
}

void GUILayouter::ResetLayouter() {
  cells.clear();
  occupiedPixels.reset();
}

void GUILayouter::Initialize() {
  if (occupiedPixels) return;
  const bool followsScreen = rotationType == GUILayouterRotationType::Both;
  const auto rotation = followsScreen ? GUIOrientationManager::CurrentRotationType() : rotationType;
  Vec2 size(ScreenDimensions::Width(), ScreenDimensions::Height());
  // Gives a layouter the screen as it would be in its own rotation, even if the screen is turned
  // the other way: a landscape one on a 600 x 800 screen gets 800 x 600.
  if ((rotation == GUILayouterRotationType::Landscape) != (size.x > size.y))
    std::swap(size.x, size.y);
  SetOccupiedPixels({0, 0, size.x, size.y});
}

void GUILayouter::SetOccupiedPixels(const Rect& rect) {
  occupiedPixels = rect;
  // Children are gathered only while the list is empty; a child added later is not seen until
  // `ResetLayouter`.
  if (cells.empty()) {
    for (const SceneObject* child : Object().Children()) {
      if (auto* cell = child->GetComponent<GUILayoutCell>()) cells.emplace_back(cell);
    }
  }
  UpdateLayout();
}

// Fixed lengths are taken off first and flexible cells share the rest by weight. With a total of
// 800, a fixed 100, a relative 0.25 and weights 1 and 3, 500 remain, shared as 125 and 375. The
// centres are then 50, 200, 362.5 and 612.5.
void GUILayouter::UpdateLayout() {
  std::erase(cells, nullptr);
  if (!occupiedPixels) return;
  const int axis = AxisOf(type);
  const float total = std::trunc(occupiedPixels->Size()[axis]);

  float remaining = total;
  // Stays empty without flexible cells, so that a layout of fixed cells alone is not reported as
  // having zero weights.
  std::optional<float> weights;
  for (const GUILayoutCell* cell : cells) {
    remaining -= std::trunc(FixedLength(*cell, total));
    if (cell->Type() == GUILayoutCellType::Flexible)
      weights = weights.value_or(0) + cell->SizeValue();
  }
  if (weights && *weights <= 0 && remaining >= 1) {
    CustomDebug::LogError("{}: Weights for flexible cells is 0!", Name());
  }

  const float direction = isInversed ? -1 : 1;
  // An inversed layout begins at the far end and walks back: in 800, a first cell of 100 has its
  // centre at 750.
  float offset = isInversed ? total : 0;
  for (GUILayoutCell* cell : std::vector(cells)) {
    // Without weights a flexible cell gets no length, not an endless one that has no place.
    const bool shares = cell->Type() == GUILayoutCellType::Flexible && weights > 0;
    Vec2 size = occupiedPixels->Size();
    size[axis] = shares ? remaining * cell->SizeValue() / *weights : FixedLength(*cell, total);
    Vec2 center(0);
    center[axis] = offset + direction * size[axis] / 2;
    // Truncated like the sum above, so that cells start on whole pixels from the layouter's
    // origin.
    offset += direction * std::trunc(size[axis]);
    cell->Reposition(type, Rect::FromCorners(center - size / 2.0f, center + size / 2.0f));
  }
}

void GUILayouter::RepositionForCell(const LayoutCellInfo& info) {
  SetOccupiedPixels(info.cellRect);
  // The anchor sets where the split begins: in a cell 300 wide, `Left` puts the origin at -150,
  // the cell's left edge.
  Object().SetLocalPosition(info.Anchored({0, 0, Object().LocalPosition().z}));
}

void TweenGUICellSize::Describe(Fields<TweenGUICellSize>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginSize", &TweenGUICellSize::beginSize);
  fields.Add("endSize", &TweenGUICellSize::endSize);
  fields.Add("target", &TweenGUICellSize::target);
  fields.Add("targetCellLayouter", &TweenGUICellSize::targetCellLayouter);
}

void TweenGUICellSize::OnCreate() {
  Tweener::OnCreate();
  InitializeLayouters();
}

void TweenGUICellSize::SetTarget(GUILayoutCell* cell) {
  target = cell;
  // Cleared so that the lookup runs for the new cell; it keeps a layouter that is already set.
  targetCellLayouter = nullptr;
  InitializeLayouters();
}

void TweenGUICellSize::InitializeLayouters() {
  if (targetCellLayouter || !target || target->Object().Parent() == nullptr) return;
  targetCellLayouter = target->Object().Parent()->GetComponent<GUILayouter>();
}

void TweenGUICellSize::TweenUpdateRuntime(float factor, bool) {
  if (!target) return;
  // The factor may pass 1 and overshoot: from 100 to 200, 1.1 gives 210. Both sizes are undoubled,
  // as `SetSizeValue` expects.
  target->SetSizeValue(LerpUnclamped(beginSize, endSize, factor));
  if (targetCellLayouter) targetCellLayouter->UpdateLayout();
}

}  // namespace holdout
