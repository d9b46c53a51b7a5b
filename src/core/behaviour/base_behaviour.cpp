/*
 * Scales the engine's time steps by a factor of the component's own, and passes contacts reported
 * by a `ColliderLink` on to the virtual hooks that subclasses override.
 */
#include "core/behaviour/base_behaviour.h"

#include <stdexcept>

#include "engine/system/time.h"

namespace holdout {

void BaseBehaviour::SetCustomTimeScale(float value) {
  // Both ends are allowed, so 0 halts whatever runs on the custom delta times. NaN fails both
  // comparisons and throws too.
  const bool isInRange = value >= 0 && value <= 1;
  if (!isInRange) throw std::out_of_range("CustomTimeScale is outside of (0.0f, 1.0f) boudaries!");
  customTimeScale = value;
}

float BaseBehaviour::CustomDeltaTime() const { return Time::Delta() * customTimeScale; }

float BaseBehaviour::CustomFixedDeltaTime() const { return Time::FixedDelta() * customTimeScale; }

// The hooks do not learn which link sent the contact.
void BaseBehaviour::OnColliderLinkTriggerEnter(ColliderLink&, BaseBehaviour& other,
                                               Collider* collider) {
  CustomOnTriggerEnter(other, collider);
}

void BaseBehaviour::OnColliderLinkTriggerStay(ColliderLink&, BaseBehaviour& other,
                                              Collider* collider) {
  CustomOnTriggerStay(other, collider);
}

void BaseBehaviour::OnColliderLinkTriggerExit(ColliderLink&, BaseBehaviour& other,
                                              Collider* collider) {
  CustomOnTriggerExit(other, collider);
}

}  // namespace holdout
