/*
 * Describes the control schemes to the content system and ties their controls to the dispatcher
 * owned by GameManager. Each scheme hands its elements to Connect when it is created, so that
 * their samples have somewhere to go before the player touches anything.
 */
#include "gui/input/input_controllers.h"

#include "engine/content/fields.h"
#include "gui/input/input_controller_element.h"
#include "gui/input/sticks.h"
#include "gui/input/touch_receivers.h"
#include "match/game_manager.h"

namespace holdout {

void InputControllerBase::Describe(Fields<InputControllerBase>& fields) {
  fields.Add("controllerType", &InputControllerBase::controllerType);
}

void InputControllerBase::SetImagesEnabled(bool enabled) {
  // Stick() builds a stick that does not exist yet, so hiding the images also works before the
  // first touch.
  for (InputStickController* holder : GetComponentsInChildren<InputStickController>()) {
    holder->Stick().SetImagesEnabled(enabled);
  }
}

void InputControllerBase::Connect(std::initializer_list<InputControllerElement*> elements) {
  for (InputControllerElement* element : elements) {
    // An element uses its dispatcher unchecked when a press arrives, so each control needs this
    // call first. InputAutoStickController makes it for itself.
    element->Initialize(GameManager::Instance().GetInputHandlersController());
  }
}

void InputSingleStickController::Describe(Fields<InputSingleStickController>& fields) {
  InputControllerBase::Describe(fields);
  fields.Add("stickController", &InputSingleStickController::stickController).Required();
  fields.Add("areaController", &InputSingleStickController::areaController).Required();
}

void InputDoubleStickController::Describe(Fields<InputDoubleStickController>& fields) {
  using Self = InputDoubleStickController;
  // The base adds controllerType; without this call a scheme would keep the default,
  // DoubleAutoSticks.
  InputControllerBase::Describe(fields);
  fields.Add("motionStickController", &Self::motionStickController).Required();
  fields.Add("rotationStickController", &Self::rotationStickController).Required();
}

void InputKeyboardController::Describe(Fields<InputKeyboardController>& fields) {
  InputControllerBase::Describe(fields);
  fields.Add("inputMotionKeyboard", &InputKeyboardController::inputMotionKeyboard).Required();
  fields.Add("inputAreaController", &InputKeyboardController::inputAreaController).Required();
}

// Defined here because turning an InputMotionKeyboard into its base needs the full class, which
// the header only declares.
void InputKeyboardController::OnCreate() { Connect({inputMotionKeyboard, inputAreaController}); }

}  // namespace holdout
