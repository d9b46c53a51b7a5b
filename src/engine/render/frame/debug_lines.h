#pragma once

#include <vector>

#include "engine/math/math.h"

namespace holdout {

class DrawList;

/// Lines over the main camera's picture, for looking into the game's workings.
class DebugLines {
 public:
  /// Shown in this frame, and for `duration` seconds more.
  static void Draw(Vec3 from, Vec3 to, Color color = {1, 1, 1, 1}, float duration = 0);

  /// For the renderer.
  static void DropExpired();
  static void Submit(DrawList& list);
};

}  // namespace holdout
