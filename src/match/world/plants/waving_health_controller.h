#pragma once

#include "combat/damage/base_health_controller.h"

namespace holdout {

class BouncingStuff;
class WavingStuff;

/// Makes a plant shake and bounce when it is hit. Nothing hurts it.
class WavingHealthController final : public BaseHealthController {
 public:
  static void Describe(Fields<WavingHealthController>& fields);

 private:
  void Hitted(float damage, BaseBehaviour* sender) override;

  Ref<WavingStuff> wavingStuff;
  Ref<BouncingStuff> bouncingStuff;
};

}  // namespace holdout
