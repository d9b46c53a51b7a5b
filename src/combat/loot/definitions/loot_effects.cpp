/*
 * Looks up how a rarity appears, in a list of authored rows, and places the matching glow under a
 * pick-up's anchor. The getters all go through Find, so they fail alike for a rarity without a
 * row.
 */
#include "combat/loot/definitions/loot_effects.h"

#include <algorithm>
#include <stdexcept>

#include "characters/effects/vfx.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"

namespace holdout {

void LootGlow::EffectByRarity::Describe(Fields<EffectByRarity>& fields) {
  fields.Add("rarity", &EffectByRarity::rarity).Required();
  fields.Add("rarityRimColor", &EffectByRarity::rarityRimColor);
  fields.Add("effect", &EffectByRarity::effect).Required();
  fields.Add("material", &EffectByRarity::material).Required();
  fields.Add("pickUpVFXPrefab", &EffectByRarity::pickUpVFXPrefab).Required();
}

void LootGlow::Describe(Fields<LootGlow>& fields) {
  fields.Add("effectPairs", &LootGlow::effectPairs);
}

// The first matching row wins. White needs a row in every list, as it is the default of each
// getter and LootDefinition asks for it on creation.
const LootGlow::EffectByRarity& LootGlow::Find(WeaponRarity rarity) const {
  const auto found = std::ranges::find(effectPairs, rarity, &EffectByRarity::rarity);
  if (found == effectPairs.end()) throw std::out_of_range("No glow for " + EnumName(rarity));
  return *found;
}

// The effect is dereferenced without a test, relying on Describe having marked it as required.
SceneObject& LootGlow::GetEffect(WeaponRarity rarity) const { return *Find(rarity).effect; }

std::shared_ptr<Material> LootGlow::GetMaterial(WeaponRarity rarity) const {
  return Find(rarity).material;
}

Color LootGlow::GetColorForRarity(WeaponRarity rarity) const { return Find(rarity).rarityRimColor; }

VFX& LootGlow::GetPickUpVFXPrefab(WeaponRarity rarity) const {
  return *Find(rarity).pickUpVFXPrefab;
}

void LootEffects::Describe(Fields<LootEffects>& fields) {
  fields.Add("lootGlow", &LootEffects::lootGlow).Required();
  fields.Add("vfxAnchor", &LootEffects::vfxAnchor).Required();
}

void LootEffects::SetEffect(WeaponRarity rarity) {
  // Each call makes another copy and removes none, so calling twice for one rarity leaves two
  // glows.
  Instantiate(lootGlow->GetEffect(rarity), vfxAnchor);
}

}  // namespace holdout
