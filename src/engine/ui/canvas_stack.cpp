/*
 * Flattens the trees of the enabled root canvases into one back-to-front list of layers, used for
 * both painting and hit testing. Flatten starts each root with its scale and the middle of the
 * screen, and Collect hands that state down the tree, letting widgets alter it on the way. Paint
 * walks the list forwards and HitTest backwards, so what is drawn last is asked first. Both
 * rebuild the shared list, which makes the result of an earlier Flatten stale.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/graphics.h"
#include "engine/render/frame/painter.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug/debug_overlay.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text/glyph_atlas.h"

namespace holdout {
namespace {

// Null for a component that is disabled or of another type. The dynamic cast also finds
// interfaces, such as IPointerHandler.
template <class T>
T* IfEnabled(Component* component) {
  return component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

// Columns 0 and 1 of the pose are the object's right and up axes and column 3 its position; the
// scale turns the axes from units into pixels.
PaintContext ContextFor(const SceneObject& object, const WidgetState& state, Painter& painter) {
  const Mat4& pose = object.LocalToWorld();
  return {painter, state, state.ToScreen(pose[3]), Vec2(pose[0]) * state.scale,
          Vec2(pose[1]) * state.scale};
}

// Describes the mask by one corner and two edges in screen space, placed with the scale and offset
// of the masked layer's state.
std::optional<Painter::Mask> MaskFor(const WidgetState& state, Painter& painter) {
  if (state.mask == nullptr) return std::nullopt;
  const PaintContext context = ContextFor(state.mask->Object(), state, painter);
  const Rect rect = state.mask->SpriteRect();
  return Painter::Mask{state.mask->GetSprite()->GetTexture().get(), context.ToScreen(rect.Min()),
                       context.right * rect.width, context.up * rect.height};
}

bool HasRaycastTarget(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    const Graphic* graphic = IfEnabled<Graphic>(component);
    return graphic != nullptr && graphic->IsRaycastTarget();
  });
}

}  // namespace

CanvasStack::CanvasStack() {
  // The handler holds this pointer, so the stack must stay at its address while Graphics can still
  // paint.
  Graphics::OnPaint().Subscribe([this](Painter& painter) { Paint(painter); });
}

void CanvasStack::Add(Canvas& canvas) { canvases.emplace_back(canvas); }

void CanvasStack::Remove(Canvas& canvas) {
  std::erase_if(canvases, [&](const Canvas* other) { return other == &canvas; });
}

void CanvasStack::FollowScreen() {
  if (screenSize == Screen::Size()) return;
  screenSize = Screen::Size();
  // Walks a copy, so that a canvas added or removed along the way does not upset the loop; refs
  // that have become null are skipped.
  for (const Ref<Canvas>& canvas : std::vector(canvases)) {
    if (canvas && canvas->IsRoot()) canvas->FollowScreen();
  }
}

const std::vector<CanvasStack::Layer>& CanvasStack::Flatten() {
  layers.clear();
  for (const Canvas* canvas : canvases) {
    // Nested canvases are reached through the tree of their root; starting from them as well would
    // list their objects twice.
    if (!canvas->IsRoot()) continue;
    const float scale = canvas->ScaleFactor();
    Collect(canvas->Object(),
            {.scale = scale, .offset = Screen::Size() / 2.0f, .restingScale = scale});
  }
  const auto order = [](const Layer& layer) { return layer.state.sortOrder; };
  // The sort must be stable to keep tree order among equals: orders 0, 5, 0 become 0, 0, 5 with
  // the two zeros as they were.
  if (!std::ranges::is_sorted(layers, {}, order)) std::ranges::stable_sort(layers, {}, order);
  return layers;
}

// The state is taken by value, so what a widget changes reaches its own object and the
// descendants, but not its siblings.
void CanvasStack::Collect(const SceneObject& object, WidgetState state) {
  RectTransform* rect = nullptr;
  bool hasWidgets = false;
  for (Component* component : object.Components()) {
    if (&component->GetType() == &TypeOf<RectTransform>()) {
      rect = static_cast<RectTransform*>(component);
    } else if (const Widget* widget = IfEnabled<Widget>(component)) {
      widget->Influence(state);
      hasWidgets = true;
    }
  }
  // Parents go in before their children and so lie beneath them. InfluenceChildren runs after this
  // copy is taken, so it leaves the object's own layer alone.
  if (rect != nullptr) layers.push_back({rect, state, hasWidgets});
  if (object.Children().empty()) return;

  if (hasWidgets) {
    for (Component* component : object.Components()) {
      if (const Widget* widget = IfEnabled<Widget>(component)) widget->InfluenceChildren(state);
    }
  }
  for (const SceneObject* child : object.Children()) {
    if (child->IsActive()) Collect(*child, state);
  }
}

SceneObject* CanvasStack::HitTest(Vec2 screenPoint) {
  Flatten();
  const Vec2 fromCentre = screenPoint - Screen::Size() / 2.0f;
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    const WidgetState& state = layer->state;
    if (!state.catchesPointers || (state.clip && !state.clip->Contains(screenPoint))) continue;
    // The swelling of a control changes scale and offset but not restingScale, so a button that
    // shrinks when pressed does not slip out from under a pointer at its edge.
    if (!layer->rect->ContainsWorldPoint(fromCentre / state.restingScale)) continue;
    SceneObject& object = layer->rect->Object();
    // An object that wants no pointers is passed over, and the search goes on to the layers
    // beneath it.
    if (HandlesPointers(object) || HasRaycastTarget(object)) return &object;
  }
  return nullptr;
}

bool CanvasStack::HandlesPointers(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    const IPointerHandler* handler = IfEnabled<IPointerHandler>(component);
    return handler != nullptr && handler->WantsPointers();
  });
}

void CanvasStack::Paint(Painter& painter) {
  AppState<GlyphAtlas>().BeginFrame();
  for (const Layer& layer : Flatten()) {
    if (!layer.hasWidgets || layer.state.tint.a <= 0) continue;
    const SceneObject& object = layer.rect->Object();
    for (Component* component : object.Components()) {
      Graphic* graphic = IfEnabled<Graphic>(component);
      if (graphic == nullptr || graphic->Alpha() <= 0) continue;
      painter.SetClip(layer.state.clip);
      painter.SetMask(MaskFor(layer.state, painter));
      Guard(*graphic, [&] { graphic->Paint(ContextFor(object, layer.state, painter)); });
    }
  }
  // The last graphic's mask would otherwise carry over to the debug overlay.
  painter.SetMask(std::nullopt);
  AppState<DebugOverlay>().Paint(painter);
  painter.SetClip(std::nullopt);
}

}  // namespace holdout
