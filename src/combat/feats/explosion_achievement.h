#pragma once

#include "combat/damage/i_explosive.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;

/// Counts a breakable object towards its destroyer feat. List it before any explosive that
/// removes the object.
class ExplosionAchievement final : public BaseBehaviour, public IExplosive {
 public:
  enum class StuffType { Barrel = 0, Box = 1, Window = 2, Wall = 3 };

  static void Describe(Fields<ExplosionAchievement>& fields);

  void Explode(BaseBehaviour* sender, float damage) override;
  void Achieve(Character* character);

 private:
  StuffType elementType = StuffType::Barrel;
};

}  // namespace holdout
