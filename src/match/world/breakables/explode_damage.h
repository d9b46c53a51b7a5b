#pragma once

#include "combat/damage/damage_settings.h"
#include "combat/damage/i_explosive.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class DamageComponent;

/// The blast of a barrel, credited to whoever set it off. The blast destroys the object.
class ExplodeDamage final : public BaseBehaviour, public IExplosive {
 public:
  static void Describe(Fields<ExplodeDamage>& fields);

  const DamageSettings& ExplosionSettings() const { return explosionSettings; }
  void Explode(BaseBehaviour* sender, float damage) override;

 private:
  void OnCreate() override;

  DamageSettings explosionSettings;

  Ref<DamageComponent> damageComponent;
};

}  // namespace holdout
