#pragma once

namespace holdout {

/// The saved control scheme. Each is one bit, so that content can name several at once.
enum class InputControllerType {
  Keyboard = 1,
  SingleStick = 2,
  DoubleStick = 4,
  DoubleStickAutoInteraction = 8,
  DoubleStickAutoShooting = 16,
  DoubleAutoSticks = 32,
};

}  // namespace holdout
