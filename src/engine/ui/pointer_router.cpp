/*
 * Keeps one press for each pointer that is down and turns its events into handler calls. The
 * targets are chosen at the down event, each the nearest listener at or above the object that was
 * hit, and later calls go to them wherever the pointer has moved. After the events the mouse is
 * followed once more, since it hovers and scrolls without being pressed. Enter and exit calls come
 * from comparing the old chain of objects under a pointer with the new one.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"
#include "engine/ui/debug/debug_overlay.h"
#include "engine/ui/ui.h"

namespace holdout {
namespace {

/// How far a pressed pointer moves before it no longer means a click, in screen heights.
constexpr float kDragThreshold = 0.015f;
/// A mouse at rest is looked under only now and then, for widgets that have come or gone.
constexpr int kRestingHoverFrames = 8;

template <class Handler>
bool Listens(const Component& component, const Handler& handler) {
  return component.IsActiveAndEnabled() && handler.WantsPointers();
}

/// The nearest object, at or above `hit`, that listens as a `Handler`.
template <class Handler>
SceneObject* FindTarget(SceneObject* hit) {
  const auto listens = [](const Component* component) {
    // A cross-cast: the handler interfaces do not derive from `Component`, so it gives null for a
    // component without this one.
    const auto* handler = dynamic_cast<const Handler*>(component);
    return handler != nullptr && Listens(*component, *handler);
  };
  while (hit != nullptr && std::ranges::none_of(hit->Components(), listens)) hit = hit->Parent();
  return hit;
}

template <class Handler, class Parameter, class Argument>
void Send(SceneObject* target, void (Handler::*method)(Parameter), const Argument& argument) {
  if (target == nullptr) return;
  SendTo<Handler>(*target, [&](Handler& handler) {
    // Asked again at each call, because a target chosen at the down event may have been switched
    // off since.
    if (Listens(dynamic_cast<Component&>(handler), handler)) (handler.*method)(argument);
  });
}

/// What has been told of a beginning hears of its end even when switched off, or it would wait for
/// that pointer for ever.
template <class Handler>
void SendEnding(SceneObject* target, void (Handler::*method)(const PointerData&),
                const PointerData& pointer) {
  if (target == nullptr) return;
  SendTo<Handler>(*target, [&](Handler& handler) { (handler.*method)(pointer); });
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const SceneObject* object) {
  return std::ranges::any_of(objects, [object](const SceneObject* held) { return held == object; });
}

}  // namespace

void PointerRouter::Route() {
  for (const PointerEvent& event : Input::PointerEvents()) {
    if (event.id < kMousePointer || AppState<DebugOverlay>().Takes(event)) continue;
    const auto press = FindPress(event.id);
    if (press == presses.end()) {
      // Without a press only a down event counts. A second down for a pointer that is already
      // pressed matches no branch and is dropped, so an id has at most one press.
      if (event.type == PointerEvent::Type::Down) Begin(event);
    } else if (event.type == PointerEvent::Type::Move) {
      Move(*press, event.position);
    } else if (event.type != PointerEvent::Type::Down) {
      // The press leaves the list before any handler hears of its end, so `End` works on a press
      // of its own.
      Press ended = std::move(*press);
      presses.erase(press);
      End(std::move(ended), event);
    }
  }
  FollowMouse();
}

void PointerRouter::Begin(const PointerEvent& event) {
  SceneObject* hit = Ui::HitTest(event.position);
  Press& press = presses.emplace_back(Press{
      .pointer = {.id = event.id, .position = event.position, .pressPosition = event.position},
      .downTarget = FindTarget<IPointerDownHandler>(hit),
      .upTarget = FindTarget<IPointerUpHandler>(hit),
      .clickTarget = FindTarget<IPointerClickHandler>(hit),
      .dragTarget = FindTarget<IDragHandler>(hit),
      .lastDragFrame = Time::Frame(),
  });
  // Entering comes before the down call, so a finger's widget hears of both in that order.
  Hover(HoveredBy(press), hit, press.pointer);
  Send(press.downTarget, &IPointerDownHandler::OnPointerDown, press.pointer);
}

void PointerRouter::Move(Press& press, Vec2 position) {
  press.pointer.delta = position - std::exchange(press.pointer.position, position);
  // The mouse is left out because `FollowMouse` updates what it hovers over, pressed or not.
  if (press.pointer.id != kMousePointer) Hover(press.hovered, Ui::HitTest(position), press.pointer);
  if (!press.dragTarget || (!press.dragging && !TryStartDrag(press))) return;
  // Tells `FollowMouse` that this frame has had its drag call.
  press.lastDragFrame = Time::Frame();
  Send(press.dragTarget, &IDragHandler::OnDrag, press.pointer);
}

void PointerRouter::End(Press press, const PointerEvent& event) {
  PointerData& pointer = press.pointer;
  pointer.delta = event.position - std::exchange(pointer.position, event.position);
  // Decided before any handler runs, since the up call may move or hide what lies under the
  // pointer. An event that ends the press without being an up never clicks.
  const bool clicks =
      event.type == PointerEvent::Type::Up && press.clickTarget &&
      FindTarget<IPointerClickHandler>(Ui::HitTest(event.position)) == press.clickTarget;

  SendEnding(press.upTarget, &IPointerUpHandler::OnPointerUp, pointer);
  if (clicks) Send(press.clickTarget, &IPointerClickHandler::OnPointerClick, pointer);
  if (press.dragging) SendEnding(press.dragTarget, &IDragHandler::OnEndDrag, pointer);
  // Sends the exits for a finger, which is over nothing once lifted. For the mouse this list is
  // empty, as its hovering is kept in `underMouse`.
  Hover(press.hovered, nullptr, pointer);
}

bool PointerRouter::TryStartDrag(Press& press) {
  // A rival is a control inside the dragged object, such as a button in a scroll view. Without
  // one, the drag starts at the first move, however short.
  const auto isRival = [&](const SceneObject* target) {
    return target != nullptr && target != press.dragTarget && press.dragTarget &&
           target->IsInside(*press.dragTarget);
  };
  if (isRival(press.downTarget) || isRival(press.clickTarget)) {
    // Measured straight from where the press began, not along the path. On a screen 1080 pixels
    // high the threshold is 16.2 pixels, so 16 still waits and 17 starts the drag.
    const float travelled = Distance(press.pointer.position, press.pointer.pressPosition);
    if (travelled < kDragThreshold * Screen::Size().y) return false;
    press.clickTarget = nullptr;
    if (isRival(press.upTarget)) {
      // The control is let go now, and clearing the target keeps `End` from telling it a second
      // time.
      SendEnding(std::exchange(press.upTarget, nullptr), &IPointerUpHandler::OnPointerUp,
                 press.pointer);
    }
  }
  press.dragging = true;
  Send(press.dragTarget, &IDragHandler::OnBeginDrag, press.pointer);
  return true;
}

void PointerRouter::FollowMouse() {
  if (!Input::HasMouse()) return;
  const Vec2 position = Input::MousePosition();
  const auto held = FindPress(kMousePointer);
  // A held mouse drags in every frame, even at rest, but not again in a frame that already had a
  // drag call or began the press.
  if (held != presses.end() && held->lastDragFrame != Time::Frame()) Move(*held, position);

  // Empty before the first call, which therefore counts as a movement.
  const bool moved = std::exchange(lastMousePosition, position) != position;
  const Vec2 notches = Input::ScrollDelta();
  if (!moved && notches == Vec2(0) && Time::Frame() % kRestingHoverFrames != 0) return;
  SceneObject* hit = Ui::HitTest(position);
  Hover(underMouse, hit, {.id = kMousePointer, .position = position});
  if (notches != Vec2(0)) Send(FindTarget<IScrollHandler>(hit), &IScrollHandler::OnScroll, notches);
}

PointerRouter::Hovered& PointerRouter::HoveredBy(Press& press) {
  return press.pointer.id == kMousePointer ? underMouse : press.hovered;
}

void PointerRouter::Hover(Hovered& hovered, SceneObject* object, const PointerData& pointer) {
  Hovered now;
  for (; object != nullptr; object = object->Parent()) now.emplace_back(object);
  // The new chain is stored before any handler is called, and the loops run over local copies.
  // Going from A > B > C to A > B > D, only C is left and only D is entered; exits come first.
  const Hovered before = std::exchange(hovered, now);
  for (SceneObject* left : before) {
    if (!Holds(now, left)) SendEnding(left, &IPointerExitHandler::OnPointerExit, pointer);
  }
  for (SceneObject* entered : now) {
    if (!Holds(before, entered)) Send(entered, &IPointerEnterHandler::OnPointerEnter, pointer);
  }
}

std::vector<PointerRouter::Press>::iterator PointerRouter::FindPress(int id) {
  return std::ranges::find(presses, id, [](const Press& press) { return press.pointer.id; });
}

}  // namespace holdout
