/*
 * Tints a control and animates its size in answer to pointers. Each pointer event makes
 * StartSwelling record a start, a target and a time, from which Swelling works out the present
 * amount on demand, so no update per frame is needed. Influence turns that amount into a scale and
 * offset for the widget state.
 */
#include "engine/ui/controls/control.h"

#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

/// Units along the longer side, so that small and large controls give alike.
constexpr float kPressedSwelling = -14;
constexpr float kHoveredSwelling = 6;
constexpr float kSwellingTime = 0.16f;
constexpr float kShortestSide = 120;
constexpr Color kPressedTint{0.9f, 0.9f, 0.93f, 1};
constexpr Color kDisabledTint{0.58f, 0.6f, 0.68f, 1};

/// From 0 to 1, a little beyond, and back.
float Overshoot(float t) {
  // At t = 0.5, left is 0.5 and the result 1 - 0.25 * (1.75 - 2.5) = 1.19, past the target; from t
  // = 1 on it rests at 1.
  const float left = 1 - Clamp01(t);
  return 1 - left * left * (3.5f * left - 2.5f);
}

}  // namespace

void Control::Describe(Fields<Control>& fields) {
  fields.Add("interactable", &Control::interactable);
  fields.Add("squash", &Control::squash);
}

void Control::Influence(WidgetState& state) const {
  if (!interactable) state.tint = state.tint * kDisabledTint;
  if (!squash) return;
  if (interactable && IsPressed()) state.tint = state.tint * kPressedTint;

  const float swelling = Swelling();
  if (swelling == 0) return;
  const RectTransform& rect = GetRectTransform();
  // A pressed control of 280 by 80 settles at 1 - 14 / 280 = 0.95. The floor of 120 limits the
  // change on tiny ones.
  const float growth = 1 + swelling / std::max({rect.Width(), rect.Height(), kShortestSide});
  const Vec2 centre = state.ScreenRect(rect).Center();
  state.scale *= growth;
  // Shifts the offset so that the control's centre stays in place while the rest scales around it.
  state.offset = centre + (state.offset - centre) * growth;
}

void Control::OnPointerDown(const PointerData&) {
  ++presses;
  StartSwelling();
}

void Control::OnPointerUp(const PointerData&) {
  // OnDisable clears the count, so a release that arrives later must not take it below zero.
  presses = std::max(presses - 1, 0);
  StartSwelling();
}

void Control::OnPointerEnter(const PointerData& pointer) {
  hovered = pointer.id < 0;
  StartSwelling();
}

void Control::OnPointerExit(const PointerData&) {
  hovered = false;
  StartSwelling();
}

void Control::OnDisable() {
  presses = 0;
  hovered = false;
  swellingFrom = swellingTo = 0;
}

float Control::Swelling() const {
  const float progress = (Time::UnscaledNow() - swellingStart) / kSwellingTime;
  return LerpUnclamped(swellingFrom, swellingTo, Overshoot(progress));
}

void Control::StartSwelling() {
  // Read before the target and start time change, so that an interrupted animation goes on from
  // its present size without a jump.
  swellingFrom = Swelling();
  swellingTo = 0;
  if (interactable && hovered) swellingTo = kHoveredSwelling;
  if (interactable && IsPressed()) swellingTo = kPressedSwelling;
  swellingStart = Time::UnscaledNow();
}

}  // namespace holdout
