#pragma once

#include "engine/math/math.h"

namespace holdout {

/// Which control a sample comes from: the one that moves, or the one that aims and fires.
enum class InputHandlerType { Motion = 1, Interaction = 2 };

/// One sample of a control.
struct InputData {
  Vec3 offset = kZero;
  /// True: `offset` is a deflection (x, 0, z). False: it is a world point on the ground.
  bool normalized = false;
};

}  // namespace holdout
