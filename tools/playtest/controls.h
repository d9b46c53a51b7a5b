#pragma once

#include "engine/math/math.h"

namespace holdout {

class SceneObject;

/// A pair of hands on the keyboard and the mouse. What they do shows in the next frame.
class Controls {
 public:
  /// Holds the keys that come nearest to a direction on the ground; zero lets go of them.
  void Walk(Vec3 direction);
  /// Holds the button over a point of the world, unless a widget is in the way.
  void Aim(Vec3 point);
  void ReleaseButton();
  /// Presses a widget. The next `ReleaseButton` completes the click.
  void Press(SceneObject& widget);

  bool IsButtonDown() const { return isButtonDown; }

 private:
  void PressAt(Vec2 screenPoint);

  IVec2 axes{0, 0};
  bool isButtonDown = false;
};

}  // namespace holdout
