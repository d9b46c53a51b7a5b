#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace holdout {

struct PointerEvent;

/// Turns what fingers and the mouse do into calls to the pointer handlers of widgets.
class PointerRouter {
 public:
  void Route();

 private:
  /// The objects that a pointer is over, innermost first.
  using Hovered = std::vector<Ref<SceneObject>>;

  struct Press {
    PointerData pointer;
    Ref<SceneObject> downTarget;
    Ref<SceneObject> upTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    Hovered hovered;  ///< For a finger; the mouse hovers whether it is pressed or not.
    bool dragging = false;
    int lastDragFrame = -1;
  };

  void Begin(const PointerEvent& event);
  void Move(Press& press, Vec2 position);
  void End(Press press, const PointerEvent& event);
  /// False while the pointer may still be meant for a control inside the dragged object.
  bool TryStartDrag(Press& press);
  void FollowMouse();
  Hovered& HoveredBy(Press& press);
  static void Hover(Hovered& hovered, SceneObject* object, const PointerData& pointer);
  std::vector<Press>::iterator FindPress(int id);

  std::vector<Press> presses;
  Hovered underMouse;
  std::optional<Vec2> lastMousePosition;
};

}  // namespace holdout
