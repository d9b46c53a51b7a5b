/*
 * Lights a pick-up with the plain glow and plays an effect where it lies when it is taken, by
 * default the one its glow lists for White.
 */
#include "combat/loot/definitions/loot_definition.h"

#include "characters/effects/vfx.h"
#include "combat/damage/battlefield.h"
#include "combat/loot/definitions/loot_effects.h"
#include "engine/content/fields.h"

namespace holdout {

void LootDefinition::Describe(Fields<LootDefinition>& fields) {
  fields.Add("lootType", &LootDefinition::lootType);
  fields.Add("lootEffects", &LootDefinition::lootEffects).Required();
}

void LootDefinition::Initialize() { lootEffects->SetEffect(); }

void LootDefinition::SpawnOnPickUpVFX() {
  SpawnOnPickupVFX(lootEffects->Glow().GetPickUpVFXPrefab());
}

void LootDefinition::SpawnOnPickupVFX(const VFX& prefab) {
  // The effect goes under EffectsRoot and not under the pick-up, so the position has to be copied
  // across.
  VFX& effect = VFX::Pop(prefab, EffectsRoot());
  effect.Object().SetPosition(Position());
  effect.Object().SetLocalScale(kOne);
  effect.Show(true);
}

}  // namespace holdout
