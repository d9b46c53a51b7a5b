/*
 * Builds complete loot keys from a single weapon, kit or shield type.
 */
#include "combat/loot/definitions/loot_type.h"

#include "engine/content/fields.h"

namespace holdout {

void LootType::Describe(Fields<LootType>& fields) {
  fields.Add("lootGenericType", &LootType::lootGenericType);
  fields.Add("weaponType", &LootType::weaponType);
  fields.Add("ammoType", &LootType::ammoType);
  fields.Add("supplyType", &LootType::supplyType);
  fields.Add("healthKitType", &LootType::healthKitType);
  fields.Add("shieldType", &LootType::shieldType);
}

LootType LootType::Of(WeaponType weapon) {
  return {.lootGenericType = LootGenericType::Weapon, .weaponType = weapon};
}

// Types compare field by field, so the general and supply types must be filled in as well. A
// medkit becomes Supply, health, Medkit with the rest None; a key with only the Medkit set would
// not equal it.
LootType LootType::Of(HealthKitType kit) {
  return {.lootGenericType = LootGenericType::Supply,
          .supplyType = SupplyType::health,
          .healthKitType = kit};
}

LootType LootType::Of(ShieldType shield) {
  return {.lootGenericType = LootGenericType::Supply,
          .supplyType = SupplyType::shield,
          .shieldType = shield};
}

}  // namespace holdout
