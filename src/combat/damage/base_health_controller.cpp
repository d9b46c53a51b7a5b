/*
 * Takes every hit through Hit, which settles the damage and hands it on to the derived class's
 * Hitted.
 */
#include "combat/damage/base_health_controller.h"

#include "engine/content/fields.h"

namespace holdout {

void BaseHealthController::Describe(Fields<BaseHealthController>& fields) {
  fields.Add("health", &BaseHealthController::health);
  fields.Add("isUndestructable", &BaseHealthController::isUndestructable);
  fields.Add("isCrashingBullet", &BaseHealthController::isCrashingBullet);
  fields.Add("isDestructedByHand", &BaseHealthController::isDestructedByHand);
}

// `maxHealth` is not a content field, so it starts as the configured `health`.
void BaseHealthController::OnCreate() { maxHealth = health; }

void BaseHealthController::Hit(float damage, BaseBehaviour* sender) {
  // A zero hit is still passed on, so a BulletHealthController, which ignores the amount, goes off
  // even when undestructable.
  Hitted(isUndestructable ? 0 : damage, sender);
}

}  // namespace holdout
