/*
 * Measures a pointer against the stick's own middle, scales it to the unit disc, and lets the
 * derived stick turn that deflection into a sample for its element. StickDynamic also remembers
 * the deflection and moves its knob towards it in OnLateUpdate. Initialize must come before the
 * first pointer.
 */
#include "gui/input/sticks.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "gui/input/input_controller_element.h"

namespace holdout {

void StickBase::Describe(Fields<StickBase>& fields) {
  fields.Add("backgroundImage", &StickBase::backgroundImage).Required();
  fields.Add("stickImage", &StickBase::stickImage).Required();
}

void StickBase::Initialize(InputControllerElement& element) { inputControllerElement = element; }

void StickBase::OnPointerDown(const PointerData& pointer) {
  inputControllerElement->OnPointerDownWithOffset(DeflectTo(pointer));
}

void StickBase::OnDrag(const PointerData& pointer) {
  inputControllerElement->OnDragWithOffset(DeflectTo(pointer));
}

void StickBase::OnPointerUp(const PointerData& pointer) {
  inputControllerElement->OnPointerUpWithOffset(DeflectTo(pointer));
}

void StickBase::SetImagesEnabled(bool enabled) {
  backgroundImage->SetEnabled(enabled);
  stickImage->SetEnabled(enabled);
}

float StickBase::Reach() {
  if (!reach) {
    // A ring 200 wide with a knob 80 wide gives 60, where the knob's edge meets the ring's. The
    // result is kept, so later changes of size do not count.
    const float ringWidth = backgroundImage->GetRectTransform().Width();
    reach = (ringWidth - stickImage->GetRectTransform().Width()) / 2;
  }
  return *reach;
}

SceneObject& StickBase::Knob() const { return stickImage->Object(); }

Vec3 StickBase::DeflectTo(const PointerData& pointer) {
  // Rounding leaves a stick that has just jumped under the finger a hair off its middle.
  constexpr float kHair = 0.01f;
  const Vec2 point = RectTransform::Of(Object()).ScreenToLocal(pointer.position);
  // With a reach of 60, a pointer at (30, 0) gives (0.5, 0), and one at (120, 0) is cut to (1, 0);
  // the direction stays.
  return Deflect(Length(point) < kHair ? Vec2(0) : ClampLength(point / Reach(), 1));
}

void StickDynamic::Describe(Fields<StickDynamic>& fields) {
  StickBase::Describe(fields);
  fields.Add("stickMovingCurve", &StickDynamic::stickMovingCurve);
  fields.Add("stickMovingDuration", &StickDynamic::stickMovingDuration);
}

void StickDynamic::OnEnable() {
  controllerOffset = Vec2(0);
  // A stick switched off with its knob out comes back centred.
  Knob().SetLocalPosition(kZero);
}

Vec3 StickDynamic::Deflect(Vec2 deflection) {
  // Only a new deflection restarts the easing; a finger at rest lets it run to its end.
  if (std::exchange(controllerOffset, deflection) != deflection) currentDeltaTime = 0;
  return {deflection.x, 0, deflection.y};
}

void StickDynamic::OnPointerUp(const PointerData& pointer) {
  // Goes first, because it stores the release point as the deflection. The zero after it sends the
  // knob home, and no sample goes out for it.
  StickBase::OnPointerUp(pointer);
  Deflect(Vec2(0));
}

void StickDynamic::OnLateUpdate() {
  // The extra factor of the length holds the knob back near the middle: at a reach of 60, a
  // deflection of 0.5 puts it at 15 and a full one at 60. The sample sent is not affected.
  const Vec3 target{controllerOffset * Length(controllerOffset) * Reach(), 0};
  currentDeltaTime += CustomDeltaTime();
  const float step = stickMovingCurve.Evaluate(Clamp01(currentDeltaTime / stickMovingDuration));
  Knob().SetLocalPosition(Lerp(Knob().LocalPosition(), target, step));
}

}  // namespace holdout
