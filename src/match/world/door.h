#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Swings away from whoever walks up to it, and shuts once both sides are clear. Its origin is
/// its hinge, and it is shut at a local yaw of 0.
class Door final : public BaseBehaviour {
 public:
  static constexpr float CIRCLE = 360;

  static void Describe(Fields<Door>& fields);

  void UpdateTriggers(int countOfCharactersInTrigger, bool isFrontTrigger);
  void TryToSwitchDoor();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Routine LateInitialize();
  void SetAccurateAngle(float angle, float target);

  float rotationSpeed = 100;    ///< Degrees a second.
  bool isClockwiseOpen = true;  ///< False moves the hinge to the other side.
  float revertOffset = 0.13f;

  Vec3 rotationPoint = kZero;  ///< Zero until the door is ready.
  int frontCountOfCharacters = 0;
  int backCountOfCharacters = 0;
  bool isShouldOpenFrontly = false;
  bool isShouldClose = false;
};

/// Counts the characters on one side of a door.
class DoorTrigger final : public BaseBehaviour {
 public:
  static void Describe(Fields<DoorTrigger>& fields);

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override { Count(other, 1); }
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override { Count(other, -1); }
  void Count(const BaseBehaviour& other, int change);

  Ref<Door> door;
  bool isFrontTrigger = false;

  int countOfCharactersInside = 0;
};

}  // namespace holdout
