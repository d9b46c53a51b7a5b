/*
 * Slows one victim when sprung, counts the holding time in physics steps and releases the victim
 * on being disabled.
 */
#include "combat/traps/trap.h"

#include "characters/character.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"
#include "match/world/freezer.h"

namespace holdout {

void Trap::Describe(Fields<Trap>& fields) {
  fields.Add("freezeTime", &Trap::freezeTime);
  fields.Add("freeze", &Trap::freeze).Required();
}

void Trap::OnEnable() {
  isSprung = false;
  actionTime = 0;
}

void Trap::Activate(BaseBehaviour* activatedBehaviour) {
  // The flag is set before the null test, so a trap sprung by nothing still runs out its time and
  // returns to the pool.
  if (std::exchange(isSprung, true) || activatedBehaviour == nullptr) return;
  catchedTarget = activatedBehaviour->GetComponent<Character>();
  if (catchedTarget) catchedTarget->Freeze(freeze->SpeedFactor());
}

void Trap::OnPhysicsStep() {
  if (!isSprung) return;
  actionTime += CustomFixedDeltaTime();
  if (actionTime > freezeTime) ObjectPoolHelper::ReturnToPool(Object());
}

/// However the trap ends, its victim walks free.
void Trap::OnDisable() {
  if (Character* victim = std::exchange(catchedTarget, nullptr)) {
    // Uses the same factor as Freeze, and the exchange above makes sure it is undone only once.
    victim->Unfreeze(freeze->SpeedFactor());
  }
}

}  // namespace holdout
