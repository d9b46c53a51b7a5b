#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gui/input/input_handler.h"

namespace holdout {

/// Hands every sample of the controls to every registered handler. A handler added or removed
/// during a dispatch counts from the next sample on; a destroyed one is forgotten.
class InputHandlersController final : public Component {
 public:
  /// Adding one twice registers it once.
  void AddHandler(IInputHandler& handler);
  void RemoveHandler(IInputHandler& handler);
  bool HasHandler(const IInputHandler& handler) const;

  void OnPointerDown(InputHandlerType inputType, InputData inputData);
  void OnPointerDrag(InputHandlerType inputType, InputData inputData);
  void OnPointerUp(InputHandlerType inputType, InputData inputData);

 private:
  using Phase = void (IInputHandler::*)(InputHandlerType, InputData);

  void Dispatch(Phase phase, InputHandlerType inputType, InputData inputData);

  std::vector<Ref<IInputHandler>> handlers;
};

}  // namespace holdout
