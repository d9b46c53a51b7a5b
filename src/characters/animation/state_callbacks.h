#pragma once

// The code that states of the fighter's animation state machine may name.

#include "engine/animation/state_callback.h"
#include "engine/scene/ref.h"

namespace holdout {

class CharacterAnimationsEventsHandler;

/// Publishes the length of the state's clip.
class CurrentAnimationLength final : public StateCallback {
  void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

class InitialAimState final : public StateCallback {
  void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

class OnExitAiming final : public StateCallback {
  void OnStateExit(Animator& animator, const StateInfo& state) override;
};

class OnExitIdleState final : public StateCallback {
  void OnStateExit(Animator& animator, const StateInfo& state) override;
};

class OnStartHidingWeaponAnimation final : public StateCallback {
  void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

class OnFinishHidingWeaponAnimation final : public StateCallback {
  void OnStateExit(Animator& animator, const StateInfo& state) override;
};

/// Shows the rocket for the stretch of the clip in which the hand carries it.
class OnBazookaReload final : public StateCallback {
  static constexpr float AMMO_START_OFFSET = 0.25f;
  static constexpr float AMMO_FINAL_OFFSET = 0.61f;

  void OnStateUpdate(Animator& animator, const StateInfo& state) override;
  void OnStateExit(Animator& animator, const StateInfo& state) override;
  void ShowAmmo(Animator& animator, bool show);

  Ref<CharacterAnimationsEventsHandler> handler;
};

/// Marks a turning state; it has nothing to do.
class OnAnimatorRotatingEnd final : public StateCallback {};

}  // namespace holdout
