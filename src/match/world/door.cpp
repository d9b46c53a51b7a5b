/*
 * Turns a door leaf according to how many characters stand on each side. Each DoorTrigger keeps a
 * count for its side and reports the total to the door, which decides whether to shut and, if not,
 * which way to open. OnUpdate then turns the leaf a step at a time, but not before the delayed
 * set-up has stored a rotation point.
 */
#include "match/world/door.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"

namespace holdout {
namespace {

constexpr float kSetUpDelay = 0.5f;
constexpr float kOpenToFront = 90;
constexpr float kOpenToBack = 270;

/// Rounded, because a yaw of 90 may read back as 89.99999.
float YawOf(const SceneObject& object) {
  return Repeat(std::round(object.LocalEulerAngles().y * 100) / 100, Door::CIRCLE);
}

}  // namespace

void Door::Describe(Fields<Door>& fields) {
  fields.Add("rotationSpeed", &Door::rotationSpeed);
  fields.Add("isClockwiseOpen", &Door::isClockwiseOpen);
  fields.Add("revertOffset", &Door::revertOffset);
}

void Door::OnCreate() { StartRoutine(LateInitialize()); }

Routine Door::LateInitialize() {
  co_await Seconds(kSetUpDelay);
  if (!isClockwiseOpen) {
    // Mirrors the leaf and shifts it along its right axis: a width of 1.2 with an offset of 0.13
    // moves it by 1.07.
    const float width = Ref(GetComponent<BoxCollider>())->Size().x;
    Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 1));
    Object().SetPosition(Position() + Object().Right() * (width - revertOffset));
  }
  rotationPoint = Position();
  isShouldClose = true;
  frontCountOfCharacters = 0;
  backCountOfCharacters = 0;
}

void Door::UpdateTriggers(int countOfCharactersInTrigger, bool isFrontTrigger) {
  (isFrontTrigger ? frontCountOfCharacters : backCountOfCharacters) = countOfCharactersInTrigger;
  TryToSwitchDoor();
}

void Door::TryToSwitchDoor() {
  isShouldClose = frontCountOfCharacters <= 0 && backCountOfCharacters <= 0;
  // Characters at the front alone give 90 degrees; anyone at the back gives 270, even with others
  // in front. While shutting, the last choice is kept.
  if (!isShouldClose) isShouldOpenFrontly = backCountOfCharacters <= 0;
  // Two fighters either side of an open leaf could neither see nor hit nor get past each other.
  if (auto* leaf = GetComponent<BoxCollider>()) leaf->SetEnabled(isShouldClose);
}

void Door::OnUpdate() {
  if (rotationPoint == kZero) return;
  if (isShouldClose && Object().LocalRotation() == kNoRotation) return;

  // A door that stands open, to whichever side, stays so until it has been shut.
  const float angle = YawOf(Object());
  if (isShouldClose) {
    SetAccurateAngle(angle, 0);
  } else if (angle < kOpenToFront || angle > kOpenToBack) {
    // Only a leaf short of 90 or 270 is turned. If the sides change at 40 degrees, it swings back
    // through 0 towards 270.
    SetAccurateAngle(angle, isShouldOpenFrontly ? kOpenToFront : kOpenToBack);
  }
}

void Door::SetAccurateAngle(float angle, float target) {
  const float step = rotationSpeed * CustomDeltaTime();
  const float next = MoveTowardsAngle(angle, target, step);
  // Snaps to the exact target, which the comparisons in OnUpdate need to stop. At 2 degrees a
  // step, 87 moves to 89 and, being 1 away, becomes 90.
  const bool hasArrived = std::abs(DeltaAngle(next, target)) < step;
  Object().SetLocalEulerAngles({0, hasArrived ? target : next, 0});
}

void DoorTrigger::Describe(Fields<DoorTrigger>& fields) {
  fields.Add("door", &DoorTrigger::door);
  fields.Add("isFrontTrigger", &DoorTrigger::isFrontTrigger);
}

void DoorTrigger::Count(const BaseBehaviour& other, int change) {
  if (dynamic_cast<const Character*>(&other) == nullptr) return;
  countOfCharactersInside += change;
  if (door) door->UpdateTriggers(countOfCharactersInside, isFrontTrigger);
}

}  // namespace holdout
