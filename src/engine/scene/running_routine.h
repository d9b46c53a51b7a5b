#pragma once

#include "engine/scene/component.h"

namespace holdout {

/// A routine that has been started, with the routines it is awaiting.
struct RunningRoutine {
  RunningRoutine(Component& owner, Routine routine);

  bool IsDue(RoutineWait::Kind phase) const;
  /// Runs to the next wait, or to the end.
  void Resume();
  void Wait(RoutineWait wait);

  Ref<Component> owner;
  Routine outermost;
  Routine::Handle innermost;
  RoutineWait::Kind waitingFor = RoutineWait::Kind::Frame;
  double wakeTime = 0;
  int frameOfWait = 0;
  bool waiting = false;
  bool ended = false;
};

}  // namespace holdout
