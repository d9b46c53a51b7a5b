#pragma once

#include "combat/loot/definitions/loot_type.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class LootEffects;
class VFX;

/// Says what a pick-up is; its subclasses say what it gives.
class LootDefinition : public BaseBehaviour {
 public:
  static void Describe(Fields<LootDefinition>& fields);

  const LootType& GetLootType() const { return lootType; }

  /// Adds the plain glow.
  void Initialize();
  virtual void SpawnOnPickUpVFX();

 protected:
  void OnCreate() override { Initialize(); }
  void SpawnOnPickupVFX(const VFX& prefab);

  LootType lootType;
  Ref<LootEffects> lootEffects;
};

}  // namespace holdout
