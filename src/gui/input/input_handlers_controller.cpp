/*
 * Keeps the list of handlers and passes each press, drag and release to them in the order they
 * were added. The three public entry points differ only in the member function they give to
 * Dispatch.
 */
#include "gui/input/input_handlers_controller.h"

#include <algorithm>

namespace holdout {

void InputHandlersController::AddHandler(IInputHandler& handler) {
  if (!HasHandler(handler)) handlers.emplace_back(&handler);
}

void InputHandlersController::RemoveHandler(IInputHandler& handler) {
  std::erase(handlers, &handler);
}

bool InputHandlersController::HasHandler(const IInputHandler& handler) const {
  // Handlers are told apart by address, not by content.
  return std::ranges::any_of(handlers,
                             [&](const IInputHandler* known) { return known == &handler; });
}

void InputHandlersController::OnPointerDown(InputHandlerType inputType, InputData inputData) {
  Dispatch(&IInputHandler::OnPointerDown, inputType, inputData);
}

void InputHandlersController::OnPointerDrag(InputHandlerType inputType, InputData inputData) {
  Dispatch(&IInputHandler::OnPointerDrag, inputType, inputData);
}

void InputHandlersController::OnPointerUp(InputHandlerType inputType, InputData inputData) {
  Dispatch(&IInputHandler::OnPointerUp, inputType, inputData);
}

void InputHandlersController::Dispatch(Phase phase, InputHandlerType inputType,
                                       InputData inputData) {
  std::erase(handlers, nullptr);
  // A handler may add or remove handlers while it runs, which would upset a loop over the list
  // itself. The copy holds Refs rather than plain pointers, so a receiver destroyed by an earlier
  // one reads as null and is skipped below.
  const std::vector<Ref<IInputHandler>> receivers = handlers;
  for (IInputHandler* receiver : receivers) {
    if (receiver != nullptr) (receiver->*phase)(inputType, inputData);
  }
}

}  // namespace holdout
