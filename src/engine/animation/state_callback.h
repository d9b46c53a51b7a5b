#pragma once

#include <optional>

namespace holdout {

class Animator;

/// Where an animator stands in one of its states.
struct StateInfo {
  int layer = 0;
  float normalizedTime = 0;         ///< Passes through the state so far; keeps growing past 1.
  std::optional<float> clipLength;  ///< Seconds of the state's leading clip, if it has one.
};

/// Code attached to a state by the name in its "callbacks". Every animator gets its own instance.
/// When a transition starts, the old state is left first and then the new one is entered.
class StateCallback {
 public:
  virtual ~StateCallback() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace holdout
