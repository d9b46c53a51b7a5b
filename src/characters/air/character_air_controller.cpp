/*
 * Flies a character from the drop to the ground. RunFlight hangs it under a newly made air parent,
 * which the fixed update moves and turns by the stick, while the frame update fades the animation
 * states and opens the glider at a set height. The input callbacks write the stick state that both
 * updates read, and the stage decides which of them act. Land and AbortFlight both end the flight
 * through LeaveAirParent, which takes the rig apart. OnCreate has to run first, since it makes the
 * glider and the states.
 */
#include "characters/air/character_air_controller.h"

#include "characters/air/air_animation_states.h"
#include "characters/air/character_air_config.h"
#include "characters/air/character_air_parent_transform.h"
#include "characters/air/glider.h"
#include "characters/character.h"
#include "characters/widgets/match_hud.h"
#include "characters/widgets/shadow.h"
#include "combat/weapons/weapon.h"
#include "core/utility/layer_manager.h"
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/effects/trail_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "gui/input/input_handlers_controller.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/location/spawn_points.h"
#include "match/room/local_room.h"

namespace holdout {

namespace {

constexpr const char* kTrailBones[] = {"HandL", "HandR", "ToesL", "ToesR"};
constexpr float kScreenEffectLifetime = 10;
// At 30 degrees of pitch the shadow lies 0.3 further back.
constexpr float kShadowLagPerDegree = 0.01f;
constexpr Vec3 kDebugRestartPosition{0, 60, 0};

SceneObject* CharactersRoot() { return &Ref(GameManager::Instance().Room())->CharactersRoot(); }

bool IsDebugKeyDown(Key key) { return Application::Current().IsDebug() && Input::GetKeyDown(key); }

/// The compass heading that a stick asks for; north when it is released.
float HeadingOf(Vec2 stick) { return Angle(stick, Vec2{0, 1}) * Sign(stick.x); }

}  // namespace

void CharacterAirController::Describe(Fields<CharacterAirController>& fields) {
  fields.Add("config", &CharacterAirController::config).Required();
  fields.Add("rotationRoot", &CharacterAirController::rotationRoot).Required();
  fields.Add("gliderPrefab", &CharacterAirController::gliderPrefab).Required();
  fields.Add("gliderAnchor", &CharacterAirController::gliderAnchor).Required();
  fields.Add("airParentTransformPrefab", &CharacterAirController::airParentTransformPrefab)
      .Required();
  fields.Add("characterGroundCircle", &CharacterAirController::characterGroundCircle).Required();
  fields.Add("maxRotationSpeed", &CharacterAirController::maxRotationSpeed);
  fields.Add("shadowOffset", &CharacterAirController::shadowOffset);
  // Optional: without it the camera follows the drop with no screen effect.
  fields.Add("dropScreenFXPrefab", &CharacterAirController::dropScreenFXPrefab);
  fields.Add("dropScreenFXOffset", &CharacterAirController::dropScreenFXOffset);
  fields.Add("droplineRenrererPrefab", &CharacterAirController::droplineRenrererPrefab).Required();
}

// Defined here, where the state classes are complete, because destroying the owned states needs
// their full types.
CharacterAirController::CharacterAirController() = default;
CharacterAirController::~CharacterAirController() = default;

void CharacterAirController::OnCreate() {
  CharacterComponent::OnCreate();
  // Working copies, so that this flight's smoothing does not alter the config. ApplyInputOffset
  // then gives them a first target from the stick.
  rollAngleSmoother = config->rollAngleSmoother;
  pitchAngleSmoother = config->pitchAngleSmoother;
  rollAngleSmoother.Reset();
  pitchAngleSmoother.Reset();
  ApplyInputOffset();

  // Waits inactive at its anchor until the gliding state switches it on.
  glider = Instantiate(*gliderPrefab, gliderAnchor);
  glider->Object().SetLocalPose(kZero, kNoRotation);
  glider->Object().SetActive(false);

  stateFreeFlight = std::make_unique<CharacterAirAnimationStateFreeFlight>(*this, *config);
  statePlanerFlight = std::make_unique<CharacterAirAnimationStatePlanerFlight>(*this, *config);
  stateLanding = std::make_unique<CharacterAirAnimationStateLanding>(*this);
  stateLanded = std::make_unique<CharacterAirAnimationStateLanded>(*this);
}

// The camera is used here only for the local player; for others it is merely stored.
void CharacterAirController::RunFlight(TransformFollower* camera) {
  transformFollower = camera;
  BeginFreeFall();
  AddTrails();

  // Remembered before the hands are emptied, so that Land can give it back.
  startWeapon = character->CurrentWeapon();
  character->SetCurrentWeapon(nullptr);
  character->ShowWalkingVfx(false);
  characterGroundCircle->SetActive(false);

  airParentTransform = Instantiate(*airParentTransformPrefab, rotationRoot->Position(), kNoRotation,
                                   CharactersRoot());
  // The body hangs from the link and the glider from the parent itself, so moving or turning the
  // parent carries both. LeaveAirParent undoes this.
  Object().SetParent(&airParentTransform->CharacterLink());
  glider->Object().SetParent(&airParentTransform->Object());
  if (character->IsLocalPlayer()) FollowWithCamera();
}

void CharacterAirController::BeginFreeFall() {
  if (character->IsLocalPlayer()) {
    SetPlayerSteering(true);
    ShowHud(HUDElementType::Input);
  }
  stage = Stage::FreeFlight;
  RunAnimationStateTransition(*stateFreeFlight);
}

void CharacterAirController::SetPlayerSteering(bool steering) {
  InputHandlersController& dispatcher = GameManager::Instance().GetInputHandlersController();
  if (steering) {
    dispatcher.AddHandler(*this);
  } else {
    dispatcher.RemoveHandler(*this);
  }
  character->GetTransformFollower()->SwitchAirMode(steering);
}

void CharacterAirController::AddTrails() {
  for (const char* name : kTrailBones) {
    // Bones that the skeleton lacks simply get no trail.
    if (SceneObject* bone = animator->FindBone(name)) {
      droplineRenrerers.emplace_back(Instantiate(*droplineRenrererPrefab, bone));
    }
  }
}

void CharacterAirController::DisableTrails() {
  for (TrailRenderer* trail : droplineRenrerers) trail->SetEnabled(false);
}

void CharacterAirController::FollowWithCamera() {
  transformFollower->SetTransformToTrack(&airParentTransform->TransformFollowerAnchor());
  if (!dropScreenFXPrefab) return;
  SceneObject& effect = Instantiate(*dropScreenFXPrefab, &transformFollower->Object());
  effect.SetLocalPosition(kForward * dropScreenFXOffset);
  Destroy(effect, kScreenEffectLifetime);
}

void CharacterAirController::SetNormalizedOffset(InputHandlerType, bool interacted,
                                                 Vec2 normalizedOffset) {
  // A release zeroes the stick whatever offset came with it, so the heading and the dive do not
  // keep an old value.
  inputOffset = interacted ? normalizedOffset : Vec2{0, 0};
  isInputInteracting = interacted;
  ApplyInputOffset();
}

void CharacterAirController::OnPointerDown(InputHandlerType inputType, InputData inputData) {
  if (inputType != InputHandlerType::Motion) return;
  // The input offset lies in the ground plane, so its z becomes the stick's y, which is forward.
  SetNormalizedOffset(inputType, true, {inputData.offset.x, inputData.offset.z});
}

void CharacterAirController::OnPointerDrag(InputHandlerType inputType, InputData inputData) {
  if (inputType != InputHandlerType::Motion) return;
  // Only stored: while the stick is held, CustomUpdate feeds the smoothers once a frame, however
  // many drags arrive.
  inputOffset = {inputData.offset.x, inputData.offset.z};
}

void CharacterAirController::OnPointerUp(InputHandlerType inputType, InputData) {
  if (inputType == InputHandlerType::Motion) SetNormalizedOffset(inputType, false, {0, 0});
}

void CharacterAirController::ApplyInputOffset() {
  rollAngleSmoother.ApplySmooth(isInputInteracting, inputOffset.x * 0.5f + 0.5f);
  // Pitch takes the stick's length, not its direction, because the body turns to face where the
  // stick points. It therefore runs from 0.5 at rest to 1 at full push, while roll covers 0 to 1
  // from left to right.
  pitchAngleSmoother.ApplySmooth(isInputInteracting, Length(inputOffset) * 0.5f + 0.5f);
}

void CharacterAirController::CustomUpdate(float deltaTime) {
  UpdateAnimationStates(deltaTime);
  if (airParentTransform) HandleDebugKeys();
  // Opening moves the stage on, so this fires once per fall.
  if (stage == Stage::FreeFlight && Position().y <= config->forcedPlanerOpenHeight) OpenGlider();
  if (isInputInteracting) ApplyInputOffset();
}

void CharacterAirController::HandleDebugKeys() {
  if (IsDebugKeyDown(Key::I)) {
    airParentTransform->Object().SetPosition(kDebugRestartPosition);
    BeginFreeFall();
  }
  if (IsDebugKeyDown(Key::O) && stage == Stage::FreeFlight) OpenGlider();
  if (IsDebugKeyDown(Key::P)) {
    stage = Stage::Landing;
    RunAnimationStateTransition(*stateLanding);
    character->SetCurrentWeapon(startWeapon);
  }
  // Ends the steady sinking; only a forward stick still brings the body down.
  if (IsDebugKeyDown(Key::Q)) falldown = false;
}

void CharacterAirController::OpenGlider() {
  stage = Stage::PlanerFlight;
  RunAnimationStateTransition(*statePlanerFlight);
  DisableTrails();
}

void CharacterAirController::LocalFixedUpdate(float fixedDeltaTime) {
  if (stage == Stage::None || stage == Stage::Landing) return;
  if (IsFlying()) UpdateTransform(fixedDeltaTime);
  // The missing parent is tested first because IsGroundNear reads it. Land copes without one.
  if (!airParentTransform || IsGroundNear()) Land();
}

// The ray runs along the parent's own down axis, so it tilts with the parent, and the landing
// height is its length.
bool CharacterAirController::IsGroundNear() const {
  // The ray is the rule; the height catches whoever has slipped past it.
  return Position().y <= 0 ||
         Physics::Raycast(Position(), -airParentTransform->Object().Up(),
                          config->landingStartHeight, LayerManager::EnvironmentMask());
}

void CharacterAirController::UpdateTransform(float deltaTime) {
  if (character->IsLocalPlayer()) transformFollower->ApplyOnAccelerationCameraState(inputOffset.y);

  SceneObject& parent = airParentTransform->Object();
  // Uses the heading left by the previous step, since the parent is turned further down.
  const Vec3 velocity = Flat(Object().Forward()) * config->frontSpeed - kUp * SinkingSpeed();
  parent.SetPosition(parent.Position() + velocity * deltaTime);

  rollAngleSmoother.CustomUpdate(deltaTime);
  pitchAngleSmoother.CustomUpdate(deltaTime);
  if (Shadow* shadow = character->GetShadow()) {
    // DeltaAngle makes the Euler reading signed: 350 degrees counts as -10 and takes 0.1 off the
    // lag, where the raw value would add 3.5.
    const float lag = shadowOffset + DeltaAngle(0, parent.EulerAngles().x) * kShadowLagPerDegree;
    shadow->Object().SetLocalPosition(-kForward * lag);
  }

  // The step limit is in degrees per second times the time step: at 90 and 0.02 seconds the body
  // turns by at most 1.8 degrees.
  previousYAngle =
      TurnTowards(previousYAngle, HeadingOf(inputOffset), maxRotationSpeed * deltaTime);
  parent.SetEulerAngles(
      {pitchAngleSmoother.CurrentValue(), previousYAngle, -rollAngleSmoother.CurrentValue()});
}

float CharacterAirController::SinkingSpeed() const {
  // Pulling back clamps to 0 and does not slow the fall. With the default config, half forward
  // gives 1.5 and, with the steady speed of 1, a sinking speed of 2.5.
  const float dive = Clamp01(inputOffset.y) * config->downAcceleration;
  if (!falldown) return dive;
  return dive +
         (stage == Stage::FreeFlight ? config->downSpeedFree : config->downSpeedWithParachute);
}

// The outer DeltaAngle wraps the result back into the signed half-turn range. From 170 towards
// -170 with a step of 15, the move gives 185, which is returned as -175.
float CharacterAirController::TurnTowards(float current, float target, float maxStep) {
  // Always the shorter way: choosing by sign alone swung from 100 to -10 the long way round.
  return DeltaAngle(0, MoveTowardsAngle(current, target, maxStep));
}

void CharacterAirController::Land() {
  // A glider comes down through anything, and must not leave its fighter walled in.
  constexpr float kLargestObstacleRadius = 4;
  // Read before the parent is straightened, which would change it, and put back once the body has
  // left the parent.
  const float glideHeading = Object().EulerAngles().y;
  // Upright first, so that straightening the tilt cannot lift the body off the ground again.
  if (airParentTransform) airParentTransform->Object().SetRotation(kNoRotation);
  // It may drift out to sea, but it comes down on the island.
  Object().SetPosition(OntoOpenGround(Ashore(Flat(Position())), kLargestObstacleRadius));
  Shadow& shadow = *Ref(character->GetShadow());
  shadow.Object().SetLocalPosition(kZero);
  shadow.SetIsDynamic(false);
  // Keeps LocalFixedUpdate from landing a second time.
  stage = Stage::Landing;
  if (startWeapon) character->SetCurrentWeapon(startWeapon);
  characterGroundCircle->SetActive(true);

  RunAnimationStateTransition(*stateLanding);
  // Entered in the same call: the landing state has already fired its triggers, and this one
  // switches the controller off. The rest of the method still runs.
  RunAnimationStateTransition(*stateLanded);
  LeaveAirParent();
  // Facing the way it hung snapped the body round at touchdown, to turn back over the next frames.
  Object().SetEulerAngles({0, glideHeading, 0});
  if (character->IsLocalPlayer()) {
    // Hands a stick that is still held over to walking, so the player need not press again. The y
    // goes back to z, the reverse of OnPointerDown.
    character->SetStartInteractedState(isInputInteracting, {inputOffset.x, 0, inputOffset.y});
  }

  character->EnableMotion(true);
  character->EnableAutoAtack(true);
  character->ShowWalkingVfx(true);
  character->SetLocation(Character::LocationType::Location);
  character->WarpLocomotion();
  character->UpdateAimState();
}

// Ends the flight where it is: unlike Land, it neither moves the body to the ground nor gives back
// the weapon or motion.
void CharacterAirController::AbortFlight() {
  SetEnabled(false);
  if (glider) glider->Object().SetActive(false);
  LeaveAirParent();
}

void CharacterAirController::LeaveAirParent() {
  // The body leaves first, so that it is not destroyed with the air parent, and then keeps only
  // its yaw, dropping the tilt of the flight.
  Object().SetParent(CharactersRoot());
  Object().SetEulerAngles({0, Object().EulerAngles().y, 0});
  DisableTrails();
  if (character->IsLocalPlayer()) {
    SetPlayerSteering(false);
    character->GetTransformFollower()->SetTransformToTrack(&Object());
  }
  // Without an air parent the glider has nothing to be rescued from.
  if (!airParentTransform) return;

  if (glider) {
    // Taken back to its anchor before the parent it hangs under is destroyed.
    glider->Object().SetParent(gliderAnchor);
    glider->Object().SetLocalPose(kZero, kNoRotation);
  }
  Destroy(airParentTransform->Object());
  airParentTransform = nullptr;
}

// The first state becomes current at once and at full weight, having nothing to fade from. A later
// one goes into the next slot and fades in over the current one. Either way OnStateEnter runs
// immediately, so triggers fire at the start of the fade.
void CharacterAirController::RunAnimationStateTransition(CharacterAirAnimationState& newState) {
  const bool isFirst = currentAnimationState == nullptr;
  (isFirst ? currentAnimationState : nextAnimationState) = &newState;
  animationStateTransitionTime = 0;
  newState.OnStateEnter();
  if (isFirst) newState.OnStateEnterTransition(1, {0, inputOffset, false});
}

void CharacterAirController::UpdateAnimationStates(float deltaTime) {
  const CharacterAirAnimationState::UpdateData data{deltaTime, inputOffset, isInputInteracting};
  if (nextAnimationState == nullptr) {
    if (currentAnimationState != nullptr) currentAnimationState->OnStateUpdate(data);
    return;
  }

  animationStateTransitionTime += deltaTime;
  // A quarter of the way through, the entering state receives 0.25 and the leaving one 0.75.
  const float progress =
      Clamp01(animationStateTransitionTime / ANIMATION_STATE_TRANSITION_DURATION);
  nextAnimationState->OnStateEnterTransition(progress, data);
  currentAnimationState->OnStateExitTransition(1 - progress, data);
  if (progress < 1) return;

  // A zero time step settles both states at their end values without moving the smoothers on in
  // time.
  const CharacterAirAnimationState::UpdateData last{0, inputOffset, true};
  nextAnimationState->OnStateEnterTransition(1, last);
  currentAnimationState->OnStateExitTransition(0, last);
  currentAnimationState->OnStateExit();
  // Emptying the next slot sends the following frames to OnStateUpdate.
  currentAnimationState = std::exchange(nextAnimationState, nullptr);
}

}  // namespace holdout
