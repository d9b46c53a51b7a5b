/*
 * Turns the stages of a drop into animator triggers and blend values. Entering a flight state
 * fires its trigger and clears its smoothers; each update then smooths the stick, scales the
 * result by the fade weight and passes it to Lean. The gliding state sends the same lean to the
 * wing's own animator as well. Landing arranges for the glider to be destroyed once it has closed,
 * and the last state switches the controller off.
 */
#include "characters/air/air_animation_states.h"

#include "characters/air/character_air_config.h"
#include "characters/air/character_air_controller.h"
#include "characters/air/glider.h"
#include "characters/animation/animation_parameters.h"
#include "characters/character.h"
#include "engine/animation/animator.h"

namespace holdout {

namespace {

// Maps the stick from -1..1 onto 0..1, so that -1 gives 0, a released stick 0.5 and 1 gives 1, and
// then advances the smoother by the frame's time.
float Follow(FloatValueSmoother& smoother, float stickAxis,
             const CharacterAirAnimationState::UpdateData& data) {
  smoother.ApplySmooth(data.isInputInteracting, stickAxis * 0.5f + 0.5f);
  smoother.CustomUpdate(data.deltaTime);
  return smoother.CurrentValue();
}

}  // namespace

Animator& CharacterAirAnimationState::BodyAnimator() const {
  return controller.GetCharacter().CurrentAnimator();
}

// Null when there is no glider or no animator is bound to it, so callers check before each use.
Animator* CharacterAirAnimationState::GliderAnimator() const {
  const Glider* glider = controller.GetGlider();
  return glider != nullptr ? glider->BoundAnimator() : nullptr;
}

// The smoothers are copied, so each state runs its own and leaves the config's untouched.
CharacterAirAnimationStateFlight::CharacterAirAnimationStateFlight(
    CharacterAirController& controller, const CharacterAirConfig& config, ParameterId trigger)
    : CharacterAirAnimationState(controller),
      trigger(trigger),
      frontSmoother(config.planerFlightBlendFrontSmoother),
      sideSmoother(config.planerFlightBlendSideSmoother) {}

void CharacterAirAnimationStateFlight::OnStateEnter() {
  BodyAnimator().SetTrigger(trigger);
  frontSmoother.Reset();
  sideSmoother.Reset();
}

void CharacterAirAnimationStateFlight::OnStateEnterTransition(float enterProgress,
                                                              const UpdateData& data) {
  Advance(enterProgress, data);
}

void CharacterAirAnimationStateFlight::OnStateUpdate(const UpdateData& data) { Advance(1, data); }

void CharacterAirAnimationStateFlight::OnStateExitTransition(float exitProgress,
                                                             const UpdateData& data) {
  Advance(1 - exitProgress, data);
}

// A trigger not yet consumed would otherwise stay set and could fire after the stage is over.
void CharacterAirAnimationStateFlight::OnStateExit() { BodyAnimator().ResetTrigger(trigger); }

// The weight scales the smoothed values and not the smoothers themselves: a front of 0.8 at weight
// 0.25 leans by 0.2.
void CharacterAirAnimationStateFlight::Advance(float weight, const UpdateData& data) {
  const float front = Follow(frontSmoother, data.inputOffset.y, data);
  const float side = Follow(sideSmoother, data.inputOffset.x, data);
  Lean(front * weight, side * weight);
}

void CharacterAirAnimationStateFlight::Lean(float front, float side) {
  BodyAnimator().SetFloat(AnimationParameters::F_BLEND_FREE_FLIGHT_FRONT, front);
  BodyAnimator().SetFloat(AnimationParameters::F_BLEND_FREE_FLIGHT_SIDE, side);
}

CharacterAirAnimationStateFreeFlight::CharacterAirAnimationStateFreeFlight(
    CharacterAirController& controller, const CharacterAirConfig& config)
    : CharacterAirAnimationStateFlight(controller, config, AnimationParameters::T_FREE_FLIGHT) {}

CharacterAirAnimationStatePlanerFlight::CharacterAirAnimationStatePlanerFlight(
    CharacterAirController& controller, const CharacterAirConfig& config)
    : CharacterAirAnimationStateFlight(controller, config, AnimationParameters::T_PLANER_OPEN) {}

void CharacterAirAnimationStatePlanerFlight::OnStateEnter() {
  CharacterAirAnimationStateFlight::OnStateEnter();
  // The controller creates the glider inactive, so it is switched on before its animator gets the
  // trigger.
  if (Glider* glider = controller.GetGlider()) glider->Object().SetActive(true);
  if (Animator* wing = GliderAnimator()) wing->SetTrigger(AnimationParameters::T_PLANER_OPEN);
}

void CharacterAirAnimationStatePlanerFlight::OnStateExit() {
  CharacterAirAnimationStateFlight::OnStateExit();
  if (Animator* wing = GliderAnimator()) wing->ResetTrigger(AnimationParameters::T_PLANER_OPEN);
}

void CharacterAirAnimationStatePlanerFlight::Lean(float front, float side) {
  CharacterAirAnimationStateFlight::Lean(front, side);
  if (Animator* wing = GliderAnimator()) {
    wing->SetFloat(AnimationParameters::F_BLEND_PLANER_FLIGHT_FRONT, front);
    wing->SetFloat(AnimationParameters::F_BLEND_PLANER_FLIGHT_SIDE, side);
  }
}

void CharacterAirAnimationStateLanding::OnStateEnter() {
  BodyAnimator().SetTrigger(AnimationParameters::T_LANDING);
  Glider* glider = controller.GetGlider();
  if (glider == nullptr) return;

  // Subscribed before the closing is triggered, so that the event cannot be missed.
  glider->OnClose.Subscribe([](Glider& closed) { Destroy(closed.Object()); });
  if (Animator* wing = GliderAnimator()) wing->SetTrigger(AnimationParameters::T_LANDING);
  glider->DisableTrailRenderers();
}

void CharacterAirAnimationStateLanding::OnStateExit() {
  BodyAnimator().ResetTrigger(AnimationParameters::T_LANDING);
}

void CharacterAirAnimationStateLanded::OnStateEnter() { controller.SetEnabled(false); }

}  // namespace holdout
