/*
 * Turns a hit of any strength into the blast of the projectile's own damage component.
 */
#include "combat/damage/bullet_health_controller.h"

#include "combat/damage/damage_component.h"
#include "engine/content/fields.h"

namespace holdout {

void BulletHealthController::Describe(Fields<BulletHealthController>& fields) {
  BaseHealthController::Describe(fields);
  fields.Add("damageComponent", &BulletHealthController::damageComponent).Required();
}

void BulletHealthController::Hitted(float, BaseBehaviour* sender) {
  // The flag is set before Activate, so a hit that comes back during the blast finds it already
  // set.
  if (!std::exchange(isExploded, true)) damageComponent->Activate(sender, false, false);
}

}  // namespace holdout
