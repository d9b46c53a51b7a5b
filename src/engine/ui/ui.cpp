/*
 * Ties the canvases, the layout groups, the pointer router and the debug overlay into the steps of
 * a frame, and reports what is on the screen. The report flattens the canvases into layers, turns
 * each into a widget or drops it, and then adds the overlay's controls. Layout is arranged before
 * pointers are routed or rectangles are reported, since both depend on where things stand.
 */
#include "engine/ui/ui.h"

#include "engine/system/app_state.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/debug/debug_overlay.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/pointer_router.h"

namespace holdout {
namespace {

// Looks at the graphic's own alpha only; what it inherits is in the layer's tint, which Describe
// checks.
bool IsShowing(const Graphic* graphic) { return graphic->IsEnabled() && graphic->Alpha() > 0; }

std::string FirstText(const std::vector<Label*>& labels) {
  for (const Label* label : labels) {
    if (IsShowing(label) && !label->Text().empty()) return label->Text();
  }
  return "";
}

std::optional<VisibleWidget> Describe(const CanvasStack::Layer& layer) {
  SceneObject& object = layer.rect->Object();
  const bool handles = layer.state.catchesPointers && CanvasStack::HandlesPointers(object);
  const bool shows = std::ranges::any_of(object.GetComponents<Graphic>(), IsShowing);
  // A full fade hides even an object that would catch pointers.
  if ((!handles && !shows) || layer.state.tint.a <= 0) return std::nullopt;

  const Rect rect = layer.state.Clipped(layer.state.ScreenRect(*layer.rect));
  const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
  // Only tested against the screen, not cut to it: a widget half off the edge is reported with its
  // whole clipped rectangle.
  if (rect.width <= 0 || rect.height <= 0 || !rect.Overlaps(screen)) return std::nullopt;

  // A button's caption usually sits on an object below it. A plain picture is asked for its own
  // labels only, or a panel would claim the texts of everything in it.
  const auto labels =
      handles ? object.GetComponentsInChildren<Label>() : object.GetComponents<Label>();
  return VisibleWidget{object, object.Name(), rect, FirstText(labels), handles};
}

}  // namespace

void Ui::RouteInput() {
  AppState<CanvasStack>().FollowScreen();
  LayoutGroup::ArrangeAll();
  AppState<PointerRouter>().Route();
}

void Ui::UpdateLayout() {
  AppState<DebugOverlay>().Rebuild();
  LayoutGroup::ArrangeAll();
}

SceneObject* Ui::HitTest(Vec2 screenPoint) { return AppState<CanvasStack>().HitTest(screenPoint); }

std::vector<VisibleWidget> Ui::VisibleWidgets() {
  LayoutGroup::ArrangeAll();
  std::vector<VisibleWidget> widgets;
  for (const CanvasStack::Layer& layer : AppState<CanvasStack>().Flatten()) {
    if (std::optional<VisibleWidget> widget = Describe(layer))
      widgets.push_back(std::move(*widget));
  }
  for (const DebugOverlay::Item& item : AppState<DebugOverlay>().Items()) {
    if (item.text.empty() || !item.Contains(item.rect.Center())) continue;
    widgets.push_back({nullptr, "DebugGui", item.rect, item.text, item.catchesPointers});
  }
  return widgets;
}

}  // namespace holdout
