/*
 * Steers a trap towards the first living character in its detection range. Trigger events fill the
 * queue even during flight, but the navigation agent runs only between landing and springing.
 * Catching, holding and returning to the pool are left to Trap.
 */
#include "combat/traps/shark_trap.h"

#include "characters/character.h"
#include "combat/projectiles/fly_component.h"
#include "combat/traps/gadget.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"

namespace holdout {

void SharkTrap::Describe(Fields<SharkTrap>& fields) {
  Trap::Describe(fields);
  fields.Add("navMeshAgent", &SharkTrap::navMeshAgent).Required();
  fields.Add("targetDetectionCollider", &SharkTrap::targetDetectionCollider).Required();
  fields.Add("targetDetectionRadius", &SharkTrap::targetDetectionRadius);
}

Character* SharkTrap::Owner() const { return ThrowerOf(*this); }

void SharkTrap::OnCreate() {
  flight = GetComponent<FlyComponent>();
  targetDetectionCollider->SetRadius(targetDetectionRadius);
}

void SharkTrap::OnDisable() {
  // The base call is what frees a held victim, so it must not be dropped.
  Trap::OnDisable();
  targets.Clear();
  // Keeps the agent off when the object is reused, until OnUpdate finds that it has landed.
  navMeshAgent->SetEnabled(false);
}

void SharkTrap::OnUpdate() {
  // The agent would pull it out of the air, and drag it after a victim that it already holds.
  const bool isHunting = flight->IsSleep() && !IsSprung();
  navMeshAgent->SetEnabled(isHunting);
  const Character* prey = targets.First();
  // Set anew on each update because the prey moves. With no prey, no new destination is given.
  if (isHunting && prey != nullptr) navMeshAgent->SetDestination(prey->Position());
}

void SharkTrap::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  targets.Enter(other, Owner());
}

void SharkTrap::CustomOnTriggerExit(BaseBehaviour& other, Collider*) { targets.Leave(other); }

}  // namespace holdout
