#pragma once

#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "gui/input/input_data.h"

namespace holdout {

class InputHandlersController;

/// The voice of one control: it passes the control's offsets on as samples. Switching it off
/// releases a press, so that nobody goes on walking behind a hidden stick.
class InputControllerElement : public BaseBehaviour {
 public:
  static void Describe(Fields<InputControllerElement>& fields);

  void Initialize(InputHandlersController& controller);

  void OnPointerDownWithOffset(Vec3 offset);
  void OnDragWithOffset(Vec3 offset);
  void OnPointerUpWithOffset(Vec3 offset);

 protected:
  bool IsInteracted() const { return heldOffset.has_value(); }

  InputHandlerType inputHandlerType = InputHandlerType::Motion;
  bool normalizedValues = true;

 private:
  void OnDisable() override;

  Ref<InputHandlersController> inputController;
  std::optional<Vec3> heldOffset;
};

/// The element of a touch area.
class InputHandlerTouch final : public InputControllerElement {};

/// Moves by WASD or the arrows. Diagonals are not shortened.
class InputMotionKeyboard final : public InputControllerElement {
 public:
  /// It always moves, by deflections: there is nothing to author.
  static void Describe(Fields<InputMotionKeyboard>&) {}

 private:
  void OnUpdate() override;
};

}  // namespace holdout
