/*
 * Declares a trap that adds pursuit to Trap: the queue chooses the prey, the flight state tells
 * when it may move, and the agent moves it.
 */
#pragma once

#include "combat/traps/target_queue.h"
#include "combat/traps/trap.h"

namespace holdout {

class FlyComponent;
class NavMeshAgent;
class SphereCollider;

/// A trap that does not wait to be stepped on.
class SharkTrap final : public Trap {
 public:
  static void Describe(Fields<SharkTrap>& fields);

  Character* Owner() const;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

  Ref<NavMeshAgent> navMeshAgent;
  Ref<SphereCollider> targetDetectionCollider;
  float targetDetectionRadius = 10;

  // Found on the same object in OnCreate, not read from the settings.
  Ref<FlyComponent> flight;
  TargetQueue targets;
};

}  // namespace holdout
