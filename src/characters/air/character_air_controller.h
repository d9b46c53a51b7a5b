#pragma once

#include <memory>
#include <vector>

#include "characters/character_component.h"
#include "core/motion/float_value_smoother.h"
#include "gui/input/input_handler.h"

namespace holdout {

class CharacterAirAnimationState;
class CharacterAirParentTransform;
class Glider;
class TrailRenderer;
class TransformFollower;
class Weapon;
struct CharacterAirConfig;

/// Brings a character down from the sky: free fall, glider, landing.
class CharacterAirController final : public CharacterComponent, public IInputHandler {
 public:
  enum class Stage {
    SpawnedOnLand = -1,  ///< Lands on the next physics step.
    None = 0,
    FreeFlight = 1,
    PlanerFlight = 2,
    Landing = 3,  ///< On the ground, for good.
  };

  static constexpr float ANIMATION_STATE_TRANSITION_DURATION = 0.1f;

  static void Describe(Fields<CharacterAirController>& fields);

  CharacterAirController();
  ~CharacterAirController() override;

  /// Starts to fall from where the character is. `camera` follows the player, and is not needed
  /// for a bot.
  void RunFlight(TransformFollower* camera);
  /// Lets go of a character that has died before it landed.
  void AbortFlight();

  Stage CurrentStage() const { return stage; }
  void SetCurrentStage(Stage value) { stage = value; }
  /// Null once it has folded away.
  Glider* GetGlider() const { return glider; }

  /// Steering for bots: x is east and y north, each in [-1, 1].
  void SetNormalizedOffset(InputHandlerType inputType, bool interacted, Vec2 normalizedOffset);
  void OnPointerDown(InputHandlerType inputType, InputData inputData) override;
  void OnPointerDrag(InputHandlerType inputType, InputData inputData) override;
  void OnPointerUp(InputHandlerType inputType, InputData inputData) override;

  void CustomUpdate(float deltaTime) override;
  void LocalFixedUpdate(float fixedDeltaTime) override;

  /// The heading after turning from `current` towards `target`; all in [-180, 180].
  static float TurnTowards(float current, float target, float maxStep);

 private:
  void OnCreate() override;

  bool IsFlying() const { return stage == Stage::FreeFlight || stage == Stage::PlanerFlight; }
  void BeginFreeFall();
  void ApplyInputOffset();
  void SetPlayerSteering(bool steering);
  void AddTrails();
  void DisableTrails();
  void FollowWithCamera();
  void HandleDebugKeys();
  void OpenGlider();
  void UpdateTransform(float deltaTime);
  float SinkingSpeed() const;
  bool IsGroundNear() const;
  void Land();
  void LeaveAirParent();

  void RunAnimationStateTransition(CharacterAirAnimationState& newState);
  void UpdateAnimationStates(float deltaTime);

  std::shared_ptr<CharacterAirConfig> config;
  Ref<SceneObject> rotationRoot;  ///< The point of the body that it swings about.
  Ref<Glider> gliderPrefab;
  Ref<SceneObject> gliderAnchor;
  Ref<CharacterAirParentTransform> airParentTransformPrefab;
  Ref<SceneObject> characterGroundCircle;
  float maxRotationSpeed = 90;  ///< Degrees per second.
  float shadowOffset = 0.27f;
  Ref<SceneObject> dropScreenFXPrefab;
  float dropScreenFXOffset = 10;
  Ref<TrailRenderer> droplineRenrererPrefab;

  std::unique_ptr<CharacterAirAnimationState> stateFreeFlight;
  std::unique_ptr<CharacterAirAnimationState> statePlanerFlight;
  std::unique_ptr<CharacterAirAnimationState> stateLanding;
  std::unique_ptr<CharacterAirAnimationState> stateLanded;
  CharacterAirAnimationState* currentAnimationState = nullptr;
  CharacterAirAnimationState* nextAnimationState = nullptr;
  float animationStateTransitionTime = 0;

  Stage stage = Stage::None;
  Ref<Glider> glider;
  Ref<Weapon> startWeapon;
  Ref<CharacterAirParentTransform> airParentTransform;
  Ref<TransformFollower> transformFollower;
  std::vector<Ref<TrailRenderer>> droplineRenrerers;
  FloatValueSmoother rollAngleSmoother;
  FloatValueSmoother pitchAngleSmoother;
  Vec2 inputOffset{0, 0};
  float previousYAngle = 0;
  bool isInputInteracting = false;
  bool falldown = true;
};

}  // namespace holdout
