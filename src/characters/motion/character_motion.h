#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "characters/character_component.h"
#include "characters/character_location_type.h"
#include "characters/motion/timed_actions.h"

namespace holdout {

/// How fast characters walk and turn, and how long a fight holds them to it.
struct CharacterMotionSettings {
  static void Describe(Fields<CharacterMotionSettings>& fields);

  float aiSpeedFactor = 0.5f;
  float deltaAngleForAnimatedRotation = 2;  ///< Smaller turns happen at once.
  std::shared_ptr<ActionRotateData> rotationData;
  std::shared_ptr<ActionBaseData> delayData;  ///< How long the facing is held after an attack.
  float timeOfBattle = 0;
  float timeOfVisibilityInTrees = 1;
  float inBattleSpeedFactor = 0;  ///< Must be set above 0.
};

/// Turns a stick, or a bot's wishes, into a direction, a speed and a facing. The walking itself is
/// done by the animation, through `CharacterAnimatorMotion`.
class CharacterMotion : public CharacterComponent {
 public:
  using Callback = std::function<void()>;

  static constexpr float DEFAULT_GRAVITY = 9.8f;  ///< Units per second: a fall never speeds up.
  static constexpr float RUNNING_SPEED_FACTOR = 1.12f;

  static void Describe(Fields<CharacterMotion>& fields);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void CustomUpdate(float deltaTime) override;
  void LocalUpdate(float deltaTime) override;
  virtual void UpdateForLocationType(CharacterLocationType /*locationType*/) {}

  const std::shared_ptr<CharacterMotionSettings>& GetCharacterMotionSettings() const {
    return characterMotionSettings;
  }
  void SetCharacterMotionSettings(std::shared_ptr<CharacterMotionSettings> value) {
    characterMotionSettings = std::move(value);
  }

  /// The product of running, battle and every freeze.
  float SpeedFactor() const { return speedFactor; }
  void SetSpeedFactor(float value);
  /// Units per second.
  float MaxSpeed() const;
  /// The playback rate of the walking clips.
  float CurrentSpeed() const { return currentSpeed; }
  /// A unit vector while walking, else zero.
  Vec3 Direction() const { return direction; }
  bool IsMoving() const { return isMoving; }
  /// While set, the aim decides the facing and the walking direction does not.
  bool IsRotating() const { return isRotating; }
  void SetIsRotating(bool value) { isRotating = value; }

  bool IsRunning() const { return isRunning; }
  void SetIsRunning(bool value);
  /// Both wear off by themselves; setting them again restarts the time.
  bool IsInBattle() const { return isInBattle; }
  void SetIsInBattle(bool value);
  bool IsVisibleInTrees() const { return isVisibleInTrees; }
  void SetIsVisibleInTrees(bool value);

  /// Walks along the heading of `offset`, whose length does not matter, or stops.
  void ApplyMoveInteraction(bool interacted, Vec3 offset);
  /// A turn ordered by the aim. Not `interacted`, it is the last one and frees the facing.
  void ApplyRotateInteraction(bool interacted, Vec3 angles, Callback callback = {});
  /// A later turn replaces this one, whose callback is then never called.
  void RotateTo(Vec3 angles, Callback callback = {});
  void TryRotateToMoveDirection(Vec3 angles);
  /// Holds the current facing for a while, so that the character strafes; or frees it.
  void SetRotationLocked(bool locked);
  void ResetRotation() { isRotating = false; }

  static float UnsignedAngle(float angle) { return angle < 0 ? angle + 360 : angle; }
  /// Degrees about the vertical from world forward, in [-180, 180].
  static float HeadingOf(Vec3 offset) { return std::atan2(offset.x, offset.z) * kRadToDeg; }

 private:
  void ToggleSpeedFactor(bool& state, bool value, float factor);

  std::shared_ptr<CharacterMotionSettings> characterMotionSettings;

  std::shared_ptr<ActionRotate> rotateAction;
  std::shared_ptr<ActionBase> delayAction;
  std::optional<Vec3> lockedRotation;
  Vec3 direction = kZero;
  float speedFactor = 0;
  float maxSpeed = 0;
  float currentSpeed = 0;
  float currentInBattleTime = 0;
  float currentInTreesTime = 0;
  bool isMoving = false;
  bool isRotating = false;
  bool isRunning = false;
  bool isInBattle = false;
  bool isVisibleInTrees = false;
};

}  // namespace holdout
