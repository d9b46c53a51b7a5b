/*
 * Turns a control's offsets into InputData and passes them to the dispatcher given to Initialize,
 * which must come before the first press. The last offset is kept while the control is held, which
 * tells a press from a drag and lets OnDisable release it.
 */
#include "gui/input/input_controller_element.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "gui/input/input_handlers_controller.h"

namespace holdout {

void InputControllerElement::Describe(Fields<InputControllerElement>& fields) {
  fields.Add("inputHandlerType", &InputControllerElement::inputHandlerType);
  fields.Add("normalizedValues", &InputControllerElement::normalizedValues);
}

void InputControllerElement::Initialize(InputHandlersController& controller) {
  inputController = controller;
}

void InputControllerElement::OnPointerDownWithOffset(Vec3 offset) {
  heldOffset = offset;
  inputController->OnPointerDown(inputHandlerType, {offset, normalizedValues});
}

void InputControllerElement::OnDragWithOffset(Vec3 offset) {
  heldOffset = offset;
  inputController->OnPointerDrag(inputHandlerType, {offset, normalizedValues});
}

void InputControllerElement::OnPointerUpWithOffset(Vec3 offset) {
  // Cleared before the handlers hear of it, so a handler that disables this element does not cause
  // a second release.
  heldOffset.reset();
  inputController->OnPointerUp(inputHandlerType, {offset, normalizedValues});
}

void InputControllerElement::OnDisable() {
  // The offset goes by value, so the reset inside the call does not touch it.
  if (heldOffset && inputController && !Application::Current().IsShuttingDown()) {
    OnPointerUpWithOffset(*heldOffset);
  }
}

void InputMotionKeyboard::OnUpdate() {
  const Vec2 axes = Input::MoveAxes();
  const Vec3 offset{axes.x, 0, axes.y};
  if (offset == kZero) {
    // Leaving the held state here makes the next key press a down again: axes going from (0, 0) to
    // (1, 0) send one down, then drags while they stay there.
    OnPointerUpWithOffset(offset);
  } else if (IsInteracted()) {
    OnDragWithOffset(offset);
  } else {
    OnPointerDownWithOffset(offset);
  }
}

}  // namespace holdout
