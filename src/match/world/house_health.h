#pragma once

#include "combat/damage/base_health_controller.h"

namespace holdout {

/// Lets a building take hits. It never breaks.
class HouseHealth final : public BaseHealthController {
 private:
  void Hitted(float damage, BaseBehaviour* /*sender*/) override {
    if (health > 0) health -= damage;
  }
};

}  // namespace holdout
