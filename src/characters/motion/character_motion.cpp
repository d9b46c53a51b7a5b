/*
 * Orders to move only store a direction, a playback rate and flags, which OnUpdate passes to the
 * animator while the character is grounded. Turns go through RotateTo, which snaps small ones and
 * hands larger ones to CharacterActions as a single reused ActionRotate. Two states decide the
 * facing: isRotating keeps walking from turning the body, and lockedRotation replaces the walking
 * heading. Running and battle both multiply into speedFactor, so each has to be divided out again
 * by the factor that went in.
 */
#include "characters/motion/character_motion.h"

#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "characters/motion/character_actions.h"
#include "core/settings/global_settings.h"
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "match/camera/transform_follower.h"

namespace holdout {

namespace {

/// Units per second that the walking clips cover at their own pace.
constexpr float kClipSpeed = 3.07f;
/// While it strafes within this much of sideways, the body keeps the gait that it has.
constexpr float kGaitDeadZone = 0.2f;

}  // namespace

void CharacterMotionSettings::Describe(Fields<CharacterMotionSettings>& fields) {
  using Self = CharacterMotionSettings;
  fields.Add("aiSpeedFactor", &Self::aiSpeedFactor);
  fields.Add("deltaAngleForAnimatedRotation", &Self::deltaAngleForAnimatedRotation);
  fields.Add("rotationData", &Self::rotationData).Required();
  fields.Add("delayData", &Self::delayData).Required();
  fields.Add("timeOfBattle", &Self::timeOfBattle);
  fields.Add("timeOfVisibilityInTrees", &Self::timeOfVisibilityInTrees);
  // The default of 0 cannot serve: it would zero the speed on entering battle and leave 0 / 0 on
  // the way out.
  fields.Add("inBattleSpeedFactor", &Self::inBattleSpeedFactor).Required();
}

void CharacterMotion::Describe(Fields<CharacterMotion>& fields) {
  fields.Add("characterMotionSettings", &CharacterMotion::characterMotionSettings);
}

// speedFactor and maxSpeed start at 0, and later factors are multiplied in, so without this first
// 1 the speed would stay 0.
void CharacterMotion::OnCreate() {
  CharacterComponent::OnCreate();
  SetSpeedFactor(1);
}

// Both actions are created on first use, so either may still be null here.
void CharacterMotion::OnDisable() {
  if (rotateAction) character->GetCharacterActions().StopAction(rotateAction);
  if (delayAction) character->GetCharacterActions().StopAction(delayAction);
}

void CharacterMotion::SetSpeedFactor(float value) {
  if (Approximately(value, speedFactor)) return;
  speedFactor = value;
  maxSpeed = GlobalSettings::CharacterSpeed() * speedFactor;
}

float CharacterMotion::MaxSpeed() const {
  return character->IsAI() ? maxSpeed * characterMotionSettings->aiSpeedFactor : maxSpeed;
}

// A repeated value returns early, so a factor is never applied twice. With a battle factor of 0.5,
// running and then fighting gives 1 * 1.12 * 0.5 = 0.56, and ending the run gives 0.56 / 1.12 =
// 0.5. The factor must be nonzero and the same in both directions, so inBattleSpeedFactor must not
// change during a battle.
void CharacterMotion::ToggleSpeedFactor(bool& state, bool value, float factor) {
  if (std::exchange(state, value) == value) return;
  SetSpeedFactor(value ? speedFactor * factor : speedFactor / factor);
}

void CharacterMotion::SetIsRunning(bool value) {
  ToggleSpeedFactor(isRunning, value, RUNNING_SPEED_FACTOR);
}

// The timer is cleared even when the state stays the same, which is how another hit prolongs the
// battle without slowing the character again.
void CharacterMotion::SetIsInBattle(bool value) {
  currentInBattleTime = 0;
  ToggleSpeedFactor(isInBattle, value, characterMotionSettings->inBattleSpeedFactor);
}

void CharacterMotion::SetIsVisibleInTrees(bool value) {
  currentInTreesTime = 0;
  isVisibleInTrees = value;
  character->UpdateVisibility();
}

void CharacterMotion::ApplyMoveInteraction(bool interacted, Vec3 offset) {
  isMoving = interacted;
  if (!interacted) {
    currentSpeed = 0;
    direction = kZero;
    return;
  }

  // An offset of (-1, 0, 0) has a heading of -90, which becomes 270.
  const float heading = UnsignedAngle(HeadingOf(offset));
  const bool isSeenFromBehind =
      character->IsLocalPlayer() && character->GetTransformFollower()->InAir();
  // The heading counts from the character's own forward in the air view and from world forward
  // otherwise.
  direction = AngleAxis(heading, kUp) * (isSeenFromBehind ? Object().Forward() : kForward);
  // A maximum of 6.14 units per second gives a rate of 2. The rate is computed only here, so a
  // changed speed factor shows with the next move order.
  currentSpeed = MaxSpeed() / kClipSpeed;
  TryRotateToMoveDirection({0, heading, 0});
}

void CharacterMotion::TryRotateToMoveDirection(Vec3 angles) {
  if (!isRotating) RotateTo(lockedRotation.value_or(angles));
}

void CharacterMotion::ApplyRotateInteraction(bool interacted, Vec3 angles, Callback callback) {
  if (interacted) {
    isRotating = true;
    RotateTo(angles, std::move(callback));
    return;
  }
  // isRotating stays set until the last turn has finished, so walking cannot pull the body away
  // halfway. It is cleared before the caller's callback runs, which may therefore order a new
  // turn.
  RotateTo(angles, [this, callback = std::move(callback)] {
    isRotating = false;
    if (callback) callback();
  });
}

void CharacterMotion::RotateTo(Vec3 angles, Callback callback) {
  const float turn = DeltaAngle(Object().EulerAngles().y, angles.y);
  if (std::abs(turn) < characterMotionSettings->deltaAngleForAnimatedRotation) {
    // A turn still in progress would overwrite the snapped angles on its next step.
    if (rotateAction) rotateAction->StopAction();
    Object().SetEulerAngles(angles);
    if (callback) callback();
    return;
  }

  if (!rotateAction) {
    rotateAction = std::make_shared<ActionRotate>(characterMotionSettings->rotationData, Object());
  }
  // The target must be set before RunAction, which derives the length of the turn from it.
  rotateAction->SetTargetAngles(angles);
  character->GetCharacterActions().RunAction(rotateAction,
                                             [callback = std::move(callback)](ActionBase&) {
                                               if (callback) callback();
                                             });
}

void CharacterMotion::SetRotationLocked(bool locked) {
  if (!locked) {
    lockedRotation.reset();
    return;
  }
  // The facing is copied now, and TryRotateToMoveDirection uses it in place of the heading until
  // delayAction completes. Locking again takes a fresh copy and restarts the delay.
  lockedRotation = Object().EulerAngles();
  if (!delayAction) delayAction = std::make_shared<ActionBase>(characterMotionSettings->delayData);
  character->GetCharacterActions().RunAction(delayAction,
                                             [this](ActionBase&) { lockedRotation.reset(); });
}

// Each timer runs only while its flag is set. With a limit of 0, the state ends on the first
// update that has a positive deltaTime.
void CharacterMotion::CustomUpdate(float deltaTime) {
  if (isInBattle) {
    currentInBattleTime += deltaTime;
    if (currentInBattleTime > characterMotionSettings->timeOfBattle) SetIsInBattle(false);
  }
  if (isVisibleInTrees) {
    currentInTreesTime += deltaTime;
    if (currentInTreesTime > characterMotionSettings->timeOfVisibilityInTrees) {
      SetIsVisibleInTrees(false);
    }
  }
}

void CharacterMotion::LocalUpdate(float deltaTime) {
  if (character->IsDead()) return;
  if (!characterController->IsGrounded()) {
    characterController->Move(-kUp * DEFAULT_GRAVITY * deltaTime);
  } else if (character->IsLocalPlayer()) {
    character->GetTransformFollower()->SwitchAirMode(false);
  }
}

void CharacterMotion::OnUpdate() {
  if (!characterController->IsGrounded()) return;
  const Vec3 local = Normalized(Object().InverseTransformDirection(direction));
  animator->SetFloat(AnimationParameters::SPEED_X, local.x);
  animator->SetFloat(AnimationParameters::SPEED_Y, local.z);
  // Between -0.2 and 0.2 the flag keeps its last value, so small changes of sign while strafing do
  // not flip the gait.
  if (std::abs(local.z) >= kGaitDeadZone) {
    animator->SetBool(AnimationParameters::SPEED_POSITIVE, local.z > 0);
  }
  // currentSpeed is 0 when standing, so a rate of 1 is sent instead.
  animator->SetFloat(AnimationParameters::MOVING_SPEED, isMoving ? currentSpeed : 1);
}

}  // namespace holdout
