/*
 * Registers the authored fields of each kind of pick-up, and holds the little behaviour that sets
 * some kinds apart: the ammo lookup, the treasure's own effects and the daily key's registration.
 * The Describe of each kind calls its base's first, so that the inherited fields are registered as
 * well.
 */
#include "combat/loot/definitions/loot_definition_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "characters/effects/vfx.h"
#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "progression/missions/pickups/daily_keys_controller.h"

namespace holdout {

void LootDefinitionAmmo::AmmoData::Describe(Fields<AmmoData>& fields) {
  fields.Add("weaponType", &AmmoData::weaponType).Required();
  fields.Add("amount", &AmmoData::amount);
}

void LootDefinitionAmmo::Describe(Fields<LootDefinitionAmmo>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("ammosData", &LootDefinitionAmmo::ammosData);
  fields.Add("defaultAmmoAmount", &LootDefinitionAmmo::defaultAmmoAmount);
}

void LootDefinitionAmmo::OnCreate() {
  LootDefinition::OnCreate();
  for (const AmmoData& row : ammosData) {
    // The lookup returns the first row of a type, so a row that does not find itself is a repeat.
    // With rows for A, B and A again, the third finds the first and creation fails, instead of the
    // third amount being silently ignored.
    if (GetAmmoData(row.weaponType) != &row) {
      throw std::invalid_argument(EnumName(row.weaponType) + " is listed twice");
    }
  }
}

// The pointer leads into ammosData, so it holds only as long as that list is left unchanged.
const LootDefinitionAmmo::AmmoData* LootDefinitionAmmo::GetAmmoData(WeaponType weaponType) const {
  const auto found = std::ranges::find(ammosData, weaponType, &AmmoData::weaponType);
  return found != ammosData.end() ? &*found : nullptr;
}

// The default stands in for a missing row only. A row that lists 0 gives 0.
int LootDefinitionAmmo::GetAmmoAmount(WeaponType weaponType) const {
  const AmmoData* row = GetAmmoData(weaponType);
  return row != nullptr ? row->amount : defaultAmmoAmount;
}

void LootDefinitionTreasure::Describe(Fields<LootDefinitionTreasure>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("effectAnchor", &LootDefinitionTreasure::effectAnchor).Required();
  fields.Add("effect", &LootDefinitionTreasure::effect).Required();
  fields.Add("pickUpVFX", &LootDefinitionTreasure::pickUpVFX).Required();
}

// Comes on top of the glow that the base has added by now in OnCreate.
void LootDefinitionTreasure::OnStart() { Instantiate(*effect, effectAnchor); }

// Replaces the glow's effect with the treasure's own, so the rarity table is not consulted here.
void LootDefinitionTreasure::SpawnOnPickUpVFX() { SpawnOnPickupVFX(*pickUpVFX); }

void LootDefinitionCoin::Describe(Fields<LootDefinitionCoin>& fields) {
  LootDefinitionTreasure::Describe(fields);
  fields.Add("coinsAmout", &LootDefinitionCoin::coinsAmout);
}

void LootDefinitionDailyKey::Describe(Fields<LootDefinitionDailyKey>& fields) {
  LootDefinitionTreasure::Describe(fields);
  fields.Add("keysAmout", &LootDefinitionDailyKey::keysAmout);
}

void LootDefinitionDailyKey::OnStart() {
  // This override hides the treasure's OnStart, so without the call the key would lack its effect.
  LootDefinitionTreasure::OnStart();
  DailyKeysController::Instance().AddDailyKeyItem(*this);
}

void LootDefinitionHealthKit::Describe(Fields<LootDefinitionHealthKit>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("kitType", &LootDefinitionHealthKit::kitType);
}

void LootDefinitionShield::Describe(Fields<LootDefinitionShield>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("shieldType", &LootDefinitionShield::shieldType);
}

void LootDefinitionBox::Describe(Fields<LootDefinitionBox>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("boxType", &LootDefinitionBox::boxType);
  fields.Add("iconImage", &LootDefinitionBox::iconImage);
  fields.Add("rarityIconImage", &LootDefinitionBox::rarityIconImage);
}

void LootDefinitionBacksight::Describe(Fields<LootDefinitionBacksight>& fields) {
  LootDefinition::Describe(fields);
  fields.Add("backsightType", &LootDefinitionBacksight::backsightType);
  fields.Add("zoom", &LootDefinitionBacksight::zoom);
}

}  // namespace holdout
