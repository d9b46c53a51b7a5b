#pragma once

#include "gui/input/input_data.h"

namespace holdout {

/// Receives the samples of the on-screen controls. Implementers are also `Tracked`.
class IInputHandler {
 public:
  virtual ~IInputHandler() = default;

  virtual void OnPointerDown(InputHandlerType inputType, InputData inputData) = 0;
  virtual void OnPointerDrag(InputHandlerType inputType, InputData inputData) = 0;
  virtual void OnPointerUp(InputHandlerType inputType, InputData inputData) = 0;
};

}  // namespace holdout
