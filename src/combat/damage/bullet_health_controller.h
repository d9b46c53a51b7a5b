#pragma once

#include "combat/damage/base_health_controller.h"

namespace holdout {

class DamageComponent;

/// Lets any hit set a projectile off, once per flight.
class BulletHealthController final : public BaseHealthController {
 public:
  static void Describe(Fields<BulletHealthController>& fields);

 private:
  void OnEnable() override { isExploded = false; }
  void Hitted(float damage, BaseBehaviour* sender) override;

  Ref<DamageComponent> damageComponent;

  bool isExploded = false;
};

}  // namespace holdout
