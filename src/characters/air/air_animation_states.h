#pragma once

// The stages of the drop as the animators see them. The air controller fades between them.

#include "core/motion/float_value_smoother.h"
#include "engine/animation/parameter_id.h"
#include "engine/math/math.h"

namespace holdout {

class Animator;
class CharacterAirController;
struct CharacterAirConfig;

/// One stage of a character's way down from the plane, from the flight to the landing.
class CharacterAirAnimationState {
 public:
  struct UpdateData {
    float deltaTime = 0;
    Vec2 inputOffset{0, 0};
    bool isInputInteracting = false;
  };

  explicit CharacterAirAnimationState(CharacterAirController& controller)
      : controller(controller) {}
  virtual ~CharacterAirAnimationState() = default;

  virtual void OnStateEnter() {}
  virtual void OnStateEnterTransition(float /*enterProgress*/, const UpdateData&) {}
  virtual void OnStateUpdate(const UpdateData&) {}
  virtual void OnStateExitTransition(float /*exitProgress*/, const UpdateData&) {}
  virtual void OnStateExit() {}

 protected:
  Animator& BodyAnimator() const;
  Animator* GliderAnimator() const;

  CharacterAirController& controller;
};

/// What falling and gliding share: the body leans with the stick.
class CharacterAirAnimationStateFlight : public CharacterAirAnimationState {
 public:
  CharacterAirAnimationStateFlight(CharacterAirController& controller,
                                   const CharacterAirConfig& config, ParameterId trigger);

  void OnStateEnter() override;
  void OnStateEnterTransition(float enterProgress, const UpdateData& data) override;
  void OnStateUpdate(const UpdateData& data) override;
  void OnStateExitTransition(float exitProgress, const UpdateData& data) override;
  void OnStateExit() override;

 protected:
  virtual void Lean(float front, float side);

 private:
  void Advance(float weight, const UpdateData& data);

  ParameterId trigger;
  FloatValueSmoother frontSmoother;
  FloatValueSmoother sideSmoother;
};

class CharacterAirAnimationStateFreeFlight final : public CharacterAirAnimationStateFlight {
 public:
  CharacterAirAnimationStateFreeFlight(CharacterAirController& controller,
                                       const CharacterAirConfig& config);
};

/// The glider opens, and leans with the body.
class CharacterAirAnimationStatePlanerFlight final : public CharacterAirAnimationStateFlight {
 public:
  CharacterAirAnimationStatePlanerFlight(CharacterAirController& controller,
                                         const CharacterAirConfig& config);

  void OnStateEnter() override;
  void OnStateExit() override;

 private:
  void Lean(float front, float side) override;
};

/// The glider folds up and is then thrown away.
class CharacterAirAnimationStateLanding final : public CharacterAirAnimationState {
 public:
  using CharacterAirAnimationState::CharacterAirAnimationState;

  void OnStateEnter() override;
  void OnStateExit() override;
};

/// Switches the controller off.
class CharacterAirAnimationStateLanded final : public CharacterAirAnimationState {
 public:
  using CharacterAirAnimationState::CharacterAirAnimationState;

  void OnStateEnter() override;
};

}  // namespace holdout
