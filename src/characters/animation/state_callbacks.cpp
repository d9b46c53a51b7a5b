/*
 * Hooks that animation states run on entry, update or exit, to write animator parameters or to
 * show the rocket. The aiming flag is shared by two of them, one clearing and one setting it, so
 * it reflects which of their states was left last.
 */
#include "characters/animation/state_callbacks.h"

#include "characters/animation/animation_parameters.h"
#include "characters/animation/character_animations_events_handler.h"
#include "engine/animation/animator.h"

namespace holdout {

namespace {

constexpr ParameterId kIsAiming{"IsAiming"};

}  // namespace

void CurrentAnimationLength::OnStateEnter(Animator& animator, const StateInfo& state) {
  // Without a length the parameter keeps the value of an earlier state.
  if (!state.clipLength) return;
  animator.SetFloat(AnimationParameters::SHOOTING_ANIMATION_LENGTH, *state.clipLength);
}

void InitialAimState::OnStateEnter(Animator& animator, const StateInfo&) {
  animator.SetTrigger(AnimationParameters::AIM_STATE_CHANGED);
}

void OnExitAiming::OnStateExit(Animator& animator, const StateInfo&) {
  animator.SetBool(kIsAiming, false);
}

void OnExitIdleState::OnStateExit(Animator& animator, const StateInfo&) {
  animator.SetBool(kIsAiming, true);
}

void OnStartHidingWeaponAnimation::OnStateEnter(Animator& animator, const StateInfo&) {
  animator.SetBool(AnimationParameters::IS_HIDED, true);
}

void OnFinishHidingWeaponAnimation::OnStateExit(Animator& animator, const StateInfo&) {
  animator.SetBool(AnimationParameters::IS_HIDED, false);
}

void OnBazookaReload::OnStateUpdate(Animator& animator, const StateInfo& state) {
  const float time = state.normalizedTime;
  // Both bounds are exclusive: at 0.25 the rocket is still hidden, at 0.4 it shows, and at 0.61 it
  // is gone.
  ShowAmmo(animator, time > AMMO_START_OFFSET && time < AMMO_FINAL_OFFSET);
}

void OnBazookaReload::OnStateExit(Animator& animator, const StateInfo&) {
  // A reload cut short at 0.4 would otherwise leave the rocket showing.
  ShowAmmo(animator, false);
}

void OnBazookaReload::ShowAmmo(Animator& animator, bool show) {
  // The first handler found is kept whichever animator is passed later, so an instance serves one
  // animator.
  if (!handler) handler = animator.GetComponent<CharacterAnimationsEventsHandler>();
  if (handler) handler->ShowBazookaAmmo(show);
}

}  // namespace holdout
