/*
 * Turns a navigation obstacle on for a limited time. SwitchObstacle sets the time left, and a
 * routine counts it down frame by frame before it disables the obstacle.
 */
#include "match/world/breakables/destroyable_obstacle.h"

#include "combat/damage/base_health_controller.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/system/time.h"

namespace holdout {

void DestroyableObstacle::OnCreate() {
  navMeshObstacle = GetComponent<NavMeshObstacle>();
  baseHealthController = GetComponent<BaseHealthController>();
}

bool DestroyableObstacle::IsDestroyed() const { return baseHealthController->Health() <= 0; }

void DestroyableObstacle::SwitchObstacle(bool state) {
  if (!navMeshObstacle) return;
  navMeshObstacle->SetEnabled(state);
  if (!state) return;
  // Switching on again only refills the time: with 3 seconds left it returns to 10, and the
  // routine already running carries on with that, so no second one starts.
  currentTime = SWITCH_TIME;
  if (!switchTimer.IsRunning()) switchTimer = StartRoutine(CountDown());
}

Routine DestroyableObstacle::CountDown() {
  while (currentTime > 0) {
    co_await NextFrame();
    currentTime -= Time::Delta();
  }
  navMeshObstacle->SetEnabled(false);
}

}  // namespace holdout
