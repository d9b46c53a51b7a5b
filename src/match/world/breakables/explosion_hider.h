#pragma once

#include "combat/damage/i_explosive.h"
#include "match/world/breakables/break_effect.h"

namespace holdout {

class DamageComponent;

/// Removes a broken object and leaves its remains behind.
class ExplosionHider final : public BreakEffect, public IExplosive {
 public:
  static void Describe(Fields<ExplosionHider>& fields);

  void Explode(BaseBehaviour* sender, float damage) override;

 private:
  Ref<SceneObject> appearPrefab;
  Ref<SceneObject> hideRoot;
  Ref<DamageComponent> damageComponent;  ///< Its blast is credited to nobody.
  bool isFullDestruction = false;        ///< The remains lie where this object stood.
};

}  // namespace holdout
