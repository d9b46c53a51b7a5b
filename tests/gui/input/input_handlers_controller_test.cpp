/*
 * Sends presses straight to a dispatcher whose listeners change the list of handlers while it is
 * being walked. A removed or added handler takes effect from the next sample, while a destroyed
 * one must not be called again even within the current one.
 */
#include "gui/input/input_handlers_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace holdout {
namespace {

struct Listener final : Tracked, IInputHandler {
  void OnPointerDown(InputHandlerType, InputData) override {
    ++presses;
    if (onPress) onPress();
  }
  void OnPointerDrag(InputHandlerType, InputData) override {}
  void OnPointerUp(InputHandlerType, InputData) override {}

  std::function<void()> onPress;
  int presses = 0;
};

TEST(InputHandlersController, ChangesDuringADispatchCountFromTheNextSample) {
  InputHandlersController dispatcher;
  Listener first;
  Listener leaver;
  Listener joiner;
  first.onPress = [&] {
    dispatcher.RemoveHandler(leaver);
    dispatcher.AddHandler(joiner);
  };
  dispatcher.AddHandler(first);
  dispatcher.AddHandler(leaver);

  dispatcher.OnPointerDown(InputHandlerType::Motion, {});
  EXPECT_EQ(leaver.presses, 1);
  EXPECT_EQ(joiner.presses, 0);

  dispatcher.OnPointerDown(InputHandlerType::Motion, {});
  dispatcher.OnPointerDown(InputHandlerType::Motion, {});
  // Still one: the leaver heard the press that removed it and neither of the two after it.
  EXPECT_EQ(leaver.presses, 1);
  // The joiner is added again on every press but counted once per sample, so a repeated add does
  // not register it twice.
  EXPECT_EQ(joiner.presses, 2);
}

TEST(InputHandlersController, ForgetsADestroyedHandler) {
  InputHandlersController dispatcher;
  Listener survivor;
  auto doomed = std::make_unique<Listener>();
  survivor.onPress = [&] { doomed.reset(); };
  // Fails the test if it is ever called, as its owner is gone by its turn.
  doomed->onPress = [] { FAIL(); };
  dispatcher.AddHandler(survivor);
  dispatcher.AddHandler(*doomed);

  dispatcher.OnPointerDown(InputHandlerType::Motion, {});
  EXPECT_EQ(survivor.presses, 1);
}

}  // namespace
}  // namespace holdout
