#pragma once

#include <initializer_list>

#include "core/behaviour/base_behaviour.h"
#include "gui/input/input_controller_type.h"

namespace holdout {

class InputControllerElement;
class InputMotionKeyboard;

/// The root of a control scheme, which connects its controls to the game's dispatcher.
class InputControllerBase : public BaseBehaviour {
 public:
  static void Describe(Fields<InputControllerBase>& fields);

  InputControllerType ControllerType() const { return controllerType; }
  /// Shows or hides the ring and knob of every stick below, which work either way.
  void SetImagesEnabled(bool enabled);

 protected:
  static void Connect(std::initializer_list<InputControllerElement*> elements);

 private:
  InputControllerType controllerType = InputControllerType::DoubleAutoSticks;
};

/// A stick moves; a touch anywhere else fires at that place.
class InputSingleStickController final : public InputControllerBase {
 public:
  static void Describe(Fields<InputSingleStickController>& fields);

 private:
  void OnCreate() override { Connect({stickController, areaController}); }

  Ref<InputControllerElement> stickController;
  Ref<InputControllerElement> areaController;
};

/// One stick moves, the other aims and fires.
class InputDoubleStickController final : public InputControllerBase {
 public:
  static void Describe(Fields<InputDoubleStickController>& fields);

 private:
  void OnCreate() override { Connect({motionStickController, rotationStickController}); }

  Ref<InputControllerElement> motionStickController;
  Ref<InputControllerElement> rotationStickController;
};

/// The keys move; the mouse aims and fires.
class InputKeyboardController final : public InputControllerBase {
 public:
  static void Describe(Fields<InputKeyboardController>& fields);

 private:
  void OnCreate() override;

  Ref<InputMotionKeyboard> inputMotionKeyboard;
  Ref<InputControllerElement> inputAreaController;
};

}  // namespace holdout
