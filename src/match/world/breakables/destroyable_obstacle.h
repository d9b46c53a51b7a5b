#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BaseHealthController;
class NavMeshObstacle;

/// A fence that a bot either shoots down or has the paths go round for a while.
class DestroyableObstacle final : public BaseBehaviour {
 public:
  static constexpr float SWITCH_TIME = 10;

  bool IsDestroyed() const;
  /// Switched on, it blocks paths for `SWITCH_TIME` seconds from now.
  void SwitchObstacle(bool state);

 private:
  void OnCreate() override;
  Routine CountDown();

  Ref<NavMeshObstacle> navMeshObstacle;
  Ref<BaseHealthController> baseHealthController;
  RoutineHandle switchTimer;
  float currentTime = 0;
};

}  // namespace holdout
