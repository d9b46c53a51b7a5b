#pragma once

#include <span>

#include "engine/animation/animation_controller.h"
#include "engine/animation/state_callback.h"

namespace holdout {

/// One animator's run through a state machine: its parameters, and the states of each layer.
class Playback {
 public:
  /// A state that is current, or still fading out.
  struct Playing {
    const AnimationController::State* state = nullptr;
    float time = 0;  ///< Normalised.
    float weight = 0;
    AnimationController::ClipWeights blend{};
    /// `blend` after smoothing: what the pose shows.
    AnimationController::ClipWeights shown{};

    const AnimationClip* LeadingClip() const;
  };

  explicit Playback(std::shared_ptr<const AnimationController> controller);

  const AnimationController& Controller() const { return *controller; }

  /// Unknown names read as 0, and writing them does nothing.
  float Get(ParameterId id) const;
  void Set(ParameterId id, float value);
  float ValueAt(int parameter) const { return values[parameter]; }

  /// Takes transitions, lets time pass and tells `animator`'s callbacks and event receivers.
  void Advance(Animator& animator, float deltaTime);
  /// In the animator's own space, per second.
  Vec3 RootVelocity() const;

  int LayerCount() const { return static_cast<int>(layers.size()); }
  /// The current state is the last.
  std::span<const Playing> PlayingOn(int layer) const { return layers[layer].playing; }
  StateInfo InfoOf(int layer) const;

 private:
  using Callbacks = std::vector<std::shared_ptr<StateCallback>>;
  using Hook = void (StateCallback::*)(Animator&, const StateInfo&);

  struct LayerRun {
    std::vector<Playing> playing;
    int current = 0;
    float fade = 0;
    bool justEntered = true;
    std::vector<Callbacks> callbacksByState;
    const AnimationController::Transition* due = nullptr;
  };

  void TakeTransitions(Animator& animator);
  const AnimationController::Transition* FindTransition(const Playing& playing) const;
  bool Holds(const AnimationController::Condition& condition) const;
  void Enter(int layer, int state, float fade);
  void AdvanceLayer(Animator& animator, int layer, float deltaTime);
  void AdvanceState(Playing& playing, float deltaTime) const;
  float SpeedOf(const AnimationController::State& state) const;
  void Notify(Animator& animator, int layer, Hook hook);

  std::shared_ptr<const AnimationController> controller;
  std::vector<float> values;
  std::vector<LayerRun> layers;
  bool started = false;
};

}  // namespace holdout
