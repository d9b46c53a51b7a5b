/*
 * Turns a wish to walk, aim or press into key and pointer events on `InputFeed`. It remembers what
 * is held, so keys change only when the direction does and the button is released only if it is
 * down.
 */
#include "playtest/controls.h"

#include "engine/input/input.h"
#include "engine/render/frame/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace holdout {
namespace {

int AxisOf(float share) {
  // Divides the circle evenly between the eight directions.
  constexpr float kThreshold = 0.383f;
  // 0.383 is about the sine of 22.5 degrees. A share of 0.3 gives 0, and (0.71, 0.71) gives 1 on
  // both axes, a diagonal.
  return (share > kThreshold) - (share < -kThreshold);
}

void SetAxis(int& held, int wanted, Key negative, Key positive) {
  if (held == wanted) return;
  // The old key goes up before the new one goes down, so opposite keys are never held together.
  if (held != 0) InputFeed::SetKey(held < 0 ? negative : positive, false);
  if (wanted != 0) InputFeed::SetKey(wanted < 0 ? negative : positive, true);
  held = wanted;
}

}  // namespace

void Controls::Walk(Vec3 direction) {
  const Vec3 heading = Normalized(Flat(direction));
  SetAxis(axes.x, AxisOf(heading.x), Key::A, Key::D);
  SetAxis(axes.y, AxisOf(heading.z), Key::S, Key::W);
}

void Controls::Aim(Vec3 point) {
  const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(point);
  if (isButtonDown) return InputFeed::Move(kMousePointer, onScreen);
  const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
  // Whatever lies under the middle of the screen counts as open view. A different hit at the
  // target means that something covers it, and no press begins.
  if (Ui::HitTest(onScreen) == Ui::HitTest(middle)) PressAt(onScreen);
}

void Controls::ReleaseButton() {
  if (std::exchange(isButtonDown, false)) InputFeed::Release(kMousePointer);
}

void Controls::Press(SceneObject& widget) {
  PressAt(RectTransform::Of(widget).ScreenRect().Center());
}

void Controls::PressAt(Vec2 screenPoint) {
  InputFeed::Press(kMousePointer, screenPoint);
  isButtonDown = true;
}

}  // namespace holdout
