#pragma once

#include "combat/damage/damage_settings.h"
#include "combat/damage/i_explosive.h"
#include "combat/damage/i_ownable.h"
#include "combat/loot/crates/stuff_spawner.h"

namespace holdout {

class DamageComponent;

/// Opens the spawner beside it when their object is broken. With a `DamageComponent` there too,
/// the crate is booby-trapped, and blows up however it is opened.
class LootCrateExplosionOpener final : public BaseBehaviour, public IExplosive, public IOwnable {
 public:
  static void Describe(Fields<LootCrateExplosionOpener>& fields);

  const DamageSettings& ExplosionSettings() const { return explosionSettings; }

  void Explode(BaseBehaviour* sender, float damage) override;
  BaseBehaviour* GetOwner() override { return boundCrate; }
  /// Throws: a crate answers for itself.
  void SetOwner(BaseBehaviour* owner) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void BoundCrate_OnStateChanged(StuffSpawner& crate, StuffSpawner::State state);

  DamageSettings explosionSettings;

  Ref<StuffSpawner> boundCrate;
  Ref<DamageComponent> damageComponent;
};

}  // namespace holdout
