#pragma once

#include "engine/math/math.h"

namespace holdout {

/// The ways up that the game allows on a device that turns. A desktop window ignores them.
struct ScreenOrientations {
  bool portrait = true;
  bool portraitUpsideDown = true;
  bool landscapeLeft = true;
  bool landscapeRight = true;
};

/// The picture that the game is drawn into, whether or not a window shows it. Positions on it are
/// in pixels from the bottom left corner, y up.
class Screen {
 public:
  static Vec2 Size();
  static int Width();
  static int Height();
  /// Follows the window. Without one, this is how the size is changed.
  static void SetSize(int width, int height);

  /// Of the display that the window is on; 96 without one.
  static float DotsPerInch();
  static void SetDotsPerInch(float value);

  /// The most frames drawn per second in a window; 60 at first, 0 for no limit.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  static ScreenOrientations AllowedOrientations();
  static void SetAllowedOrientations(ScreenOrientations orientations);
};

}  // namespace holdout
