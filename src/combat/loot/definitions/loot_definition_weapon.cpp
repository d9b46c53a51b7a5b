/*
 * Gives a weapon on the ground its rarity, rounds and looks, either from the data it was thrown
 * with or from the authored data. The colours, the outline material and the pick-up effect all
 * come from the glow's row for that rarity.
 */
#include "combat/loot/definitions/loot_definition_weapon.h"

#include "combat/loot/definitions/loot_effects.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {

void LootDefinitionWeapon::Data::Describe(Fields<Data>& fields) {
  fields.Add("weaponRarity", &Data::weaponRarity);
  fields.Add("rarityPoints", &Data::rarityPoints);
  fields.Add("ammoAmount", &Data::ammoAmount);
}

void LootDefinitionWeapon::Describe(Fields<LootDefinitionWeapon>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("meshes", &LootDefinitionWeapon::meshes);
  fields.Add("outlineMesh", &LootDefinitionWeapon::outlineMesh).Required();
  fields.Add("data", &LootDefinitionWeapon::data);
}

void LootDefinitionWeapon::Initialize(std::optional<Data> thrownWith) {
  // Has to come first, since GetWeaponRarity reads it. Passing nothing clears any earlier data,
  // and the authored data counts again.
  actualData = thrownWith;
  lootEffects->SetEffect(GetWeaponRarity());
  SetMaterial(GetWeaponRarity());
}

void LootDefinitionWeapon::SetMaterial(WeaponRarity rarity) {
  const LootGlow& glow = lootEffects->Glow();
  for (MeshRenderer* mesh : meshes) {
    mesh->OwnMaterial().SetColor("_RimColor", glow.GetColorForRarity(rarity));
  }
  // The meshes keep their material and only change its rim colour, while the outline gets another
  // material altogether.
  outlineMesh->SetMaterial(glow.GetMaterial(rarity));
}

void LootDefinitionWeapon::SpawnOnPickUpVFX() {
  SpawnOnPickupVFX(lootEffects->Glow().GetPickUpVFXPrefab(GetWeaponRarity()));
}

}  // namespace holdout
