/*
 * Follows one pointer at a time and turns it into samples, either as points on the ground or
 * through a stick. TouchReceiver filters the pointers and calls Press, Move and Release, which the
 * derived receivers fill in. The samples leave through the InputControllerElement on the same
 * object.
 */
#include "gui/input/touch_receivers.h"

#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/ui/rect_transform.h"
#include "gui/input/input_controller_element.h"
#include "gui/input/sticks.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"

namespace holdout {

namespace {

/// Where the pointer's ray meets the height of whoever the camera follows, laid on the ground.
Vec3 GroundPoint(const PointerData& pointer) {
  const Camera& camera = GameManager::Instance().CameraInstance();
  const SceneObject* followed = camera.GetComponent<TransformFollower>()->TransformToTrack();
  // A plane at the followed one's height keeps the point under the finger on raised ground; a
  // plane at zero would shift it when the camera looks down at a slant.
  const Plane plane{kUp, followed != nullptr ? followed->Position() : kZero};
  const Ray ray = camera.ScreenPointToRay(pointer.position);
  // A ray that misses the plane gets distance 0, which yields its own origin.
  return Flat(ray.GetPoint(plane.Raycast(ray).value_or(0)));
}

}  // namespace

void TouchReceiver::OnPointerDown(const PointerData& pointer) {
  // A second finger is ignored until the first one lifts.
  if (trackedPointer) return;
  trackedPointer = pointer.id;
  Press(pointer);
}

void TouchReceiver::OnDrag(const PointerData& pointer) {
  // An empty optional equals no id, so drags without a press are dropped.
  if (trackedPointer == pointer.id) Move(pointer);
}

void TouchReceiver::OnPointerUp(const PointerData& pointer) {
  if (trackedPointer != pointer.id) return;
  // Freed before Release, so the receiver can already take a new press while the handlers run.
  trackedPointer.reset();
  Release(pointer);
}

InputControllerElement& TouchReceiver::Element() const {
  // An element added here has the defaults, Motion and normalized. A control that aims, or that
  // sends ground points, needs its element set up in the content.
  return Object().GetOrAddComponent<InputControllerElement>();
}

void AreaController::Press(const PointerData& pointer) {
  Element().OnPointerDownWithOffset(GroundPoint(pointer));
}

void AreaController::Move(const PointerData& pointer) {
  Element().OnDragWithOffset(GroundPoint(pointer));
}

void AreaController::Release(const PointerData& pointer) {
  Element().OnPointerUpWithOffset(GroundPoint(pointer));
}

void InputStickController::Describe(Fields<InputStickController>& fields) {
  fields.Add("stickPrefab", &InputStickController::stickPrefab).Required();
}

StickBase& InputStickController::Stick() {
  if (!stick) {
    stick = Instantiate(*stickPrefab, &Object());
    // The stick uses its element unchecked, so this has to happen before it gets a pointer.
    stick->Initialize(Element());
  }
  return *stick;
}

void InputStickController::Press(const PointerData& pointer) { Stick().OnPointerDown(pointer); }

void InputStickController::Move(const PointerData& pointer) { Stick().OnDrag(pointer); }

void InputStickController::Release(const PointerData& pointer) { Stick().OnPointerUp(pointer); }

void InputAutoStickController::Describe(Fields<InputAutoStickController>& fields) {
  InputStickController::Describe(fields);
  fields.Add("test", &InputAutoStickController::test).Required();
}

void InputAutoStickController::OnCreate() {
  // Connects itself, so it works without being named in a scheme's Connect.
  Element().Initialize(GameManager::Instance().GetInputHandlersController());
}

void InputAutoStickController::Press(const PointerData& pointer) {
  // A touch on the stick leaves it in place and deflects it at once. A touch elsewhere brings the
  // stick under the finger, so the press starts from the middle. The move comes before the press
  // because the deflection is measured from the stick's place.
  if (!RectTransform::Of(Stick().Object()).ContainsScreenPoint(pointer.position)) {
    PlaceStick(Object(), RectTransform::Of(Object()).ScreenToLocal(pointer.position));
  }
  InputStickController::Press(pointer);
}

void InputAutoStickController::Release(const PointerData& pointer) {
  // Sent while the stick is still where the finger used it; moving it first would change the last
  // deflection.
  InputStickController::Release(pointer);
  PlaceStick(*test, Vec2(0));
}

void InputAutoStickController::PlaceStick(SceneObject& parent, Vec2 position) {
  // The position is local to the parent, so the stick must hang below the object in whose space it
  // was worked out.
  Stick().Object().SetParent(&parent, Keep::LocalPose);
  Stick().Object().SetLocalPosition({position, 0});
}

}  // namespace holdout
