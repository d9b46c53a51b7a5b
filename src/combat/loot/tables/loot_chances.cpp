/*
 * Rolls a loot table into a list of templates, which others then instantiate. A full roll passes
 * through supplies, weapons, loose ammunition and treasure in that order, all appending to one
 * list. Supplies, weapons and ammunition are rolled in percent, coins and keys in fractions of 1.
 * The list of loose ammunition has a second use: the packs that accompany weapons are looked up in
 * it.
 */
#include "combat/loot/tables/loot_chances.h"

#include <stdexcept>

#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/definitions/loot_definition_weapon.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/tables/weighted_pick.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "match/game_manager.h"
#include "progression/missions/pickups/daily_keys_controller.h"

namespace holdout {
namespace {

float RollPercent() { return Random::Value() * LootChances::PERCENTS; }

// Tables refer to definitions, but callers want the `Loot` on the same object.
Loot& LootOf(const LootDefinition& definition) { return *Ref(definition.GetComponent<Loot>()); }

}  // namespace

void LootChances::WeaponChanceLoot::Describe(Fields<WeaponChanceLoot>& fields) {
  fields.Add("lootPrefab", &WeaponChanceLoot::lootPrefab).Required();
  fields.Add("chance", &WeaponChanceLoot::chance);
  fields.Add("magazinesNumber", &WeaponChanceLoot::magazinesNumber);
}

void LootChances::AmmoChanceLoot::Describe(Fields<AmmoChanceLoot>& fields) {
  fields.Add("lootPrefab", &AmmoChanceLoot::lootPrefab).Required();
  fields.Add("chance", &AmmoChanceLoot::chance);
}

void LootChances::HealthProbabilityLoot::Describe(Fields<HealthProbabilityLoot>& fields) {
  fields.Add("number", &HealthProbabilityLoot::number);
  fields.Add("probability", &HealthProbabilityLoot::probability);
  fields.Add("lootPrefab", &HealthProbabilityLoot::lootPrefab).Required();
}

void LootChances::AmmoProbabilityLoot::Describe(Fields<AmmoProbabilityLoot>& fields) {
  fields.Add("number", &AmmoProbabilityLoot::number);
  fields.Add("probability", &AmmoProbabilityLoot::probability);
  fields.Add("ammoChanseLoots", &AmmoProbabilityLoot::ammoChanseLoots);
}

void LootChances::WeaponProbabilityLoot::Describe(Fields<WeaponProbabilityLoot>& fields) {
  fields.Add("probability", &WeaponProbabilityLoot::probability);
  fields.Add("weaponChanseLoots", &WeaponProbabilityLoot::weaponChanseLoots);
}

void LootChances::Describe(Fields<LootChances>& fields) {
  fields.Add("healthProbabilityLoots", &LootChances::healthProbabilityLoots);
  fields.Add("weaponProbabilityLoots", &LootChances::weaponProbabilityLoots);
  fields.Add("ammoProbabilityLoot", &LootChances::ammoProbabilityLoot);
  fields.Add("coinsSpawnChance", &LootChances::coinsSpawnChance);
  fields.Add("coinElementsMaxCount", &LootChances::coinElementsMaxCount);
  fields.Add("coinElementPrefab", &LootChances::coinElementPrefab);
  fields.Add("dailyKeysSpawnChance", &LootChances::dailyKeysSpawnChance);
  fields.Add("dailyKeyElementPrefab", &LootChances::dailyKeyElementPrefab);
}

std::vector<Ref<Loot>> LootChances::ProbabilityLoots() {
  // The roll is built in the member itself, and the return makes a copy, so a caller's list
  // outlives the next roll.
  std::vector<Ref<Loot>>& loots = spawnedObjectPrefabs;
  loots.clear();
  RollSupplies(loots);
  RollWeapons(loots);
  RollAmmo(loots);
  RollTreasure(loots);
  return loots;
}

void LootChances::RollSupplies(std::vector<Ref<Loot>>& loots) const {
  for (const HealthProbabilityLoot& supply : healthProbabilityLoots) {
    for (int i = 0; i < supply.number; ++i) {
      // Strictly greater, so a probability of 0 yields nothing even on a roll of 0. Each draw
      // rolls for itself: 3 draws at 50 can give anything from none to three.
      if (supply.probability > RollPercent()) loots.emplace_back(LootOf(*supply.lootPrefab));
    }
  }
}

void LootChances::RollWeapons(std::vector<Ref<Loot>>& loots) const {
  for (const WeaponProbabilityLoot& group : weaponProbabilityLoots) {
    // The first roll decides whether the group yields at all: at a probability of 70, a roll of 69
    // goes on and a roll of 70 skips it. A separate roll then chooses the weapon.
    if (group.probability <= RollPercent()) continue;
    const WeaponChanceLoot* entry =
        WeightedPick(group.weaponChanseLoots, &WeaponChanceLoot::chance, RollPercent());
    // The pick can come back without an entry, and the group then yields nothing.
    if (entry == nullptr) continue;

    loots.emplace_back(LootOf(*entry->lootPrefab));
    // The packs follow their weapon directly, all from the same template; a weapon that needs no
    // ammunition adds none, whatever its number says.
    for (int i = 0; i < entry->magazinesNumber; ++i) {
      if (Loot* pack = AmmoFor(*entry)) loots.emplace_back(pack);
    }
  }
}

void LootChances::RollAmmo(std::vector<Ref<Loot>>& loots) const {
  for (int i = 0; i < ammoProbabilityLoot.number; ++i) {
    // Unlike a weapon group, this repeats both rolls for every draw, so one table can yield
    // several different packs.
    if (ammoProbabilityLoot.probability <= RollPercent()) continue;
    const AmmoChanceLoot* entry =
        WeightedPick(ammoProbabilityLoot.ammoChanseLoots, &AmmoChanceLoot::chance, RollPercent());
    if (entry != nullptr) loots.emplace_back(LootOf(*entry->lootPrefab));
  }
}

void LootChances::RollTreasure(std::vector<Ref<Loot>>& loots) const {
  for (int i = 0; i < coinElementsMaxCount; ++i) {
    // Compared with the raw random value, not with a percentage: 0.25 here matches 25 in the lists
    // above. Four coins at 0.25 are four separate rolls.
    if (coinsSpawnChance >= Random::Value()) loots.emplace_back(LootOf(*coinElementPrefab));
  }
  // Leaves only the key out; the coins above are already in the list.
  if (!DailyKeysController::Instance().AreDailyKeysAvaliable()) return;
  // The key template is optional, and without one a lucky roll gives nothing.
  if (dailyKeysSpawnChance >= Random::Value() && dailyKeyElementPrefab) {
    loots.emplace_back(LootOf(*dailyKeyElementPrefab));
  }
}

LootChances::LootWeaponAmmoPair LootChances::RandomLootWeaponAmmoPair() const {
  // The group is picked first and the entry within it second, so the size of a group matters: with
  // even picks from groups of one and four weapons, the lone weapon comes up half the time and
  // each of the others one time in eight. Neither list may be empty.
  const WeaponProbabilityLoot& group = Random::Pick(weaponProbabilityLoots);
  const WeaponChanceLoot& entry = Random::Pick(group.weaponChanseLoots);
  return {&LootOf(*entry.lootPrefab), AmmoFor(entry)};
}

Loot* LootChances::AmmoFor(const WeaponChanceLoot& entry) const {
  const Ammo::Type ammoType = GetAmmoTypeForWeapon(entry);
  return ammoType != Ammo::Type::None ? &GetAmmoLootByType(ammoType) : nullptr;
}

Ammo::Type LootChances::GetAmmoTypeForWeapon(const WeaponChanceLoot& entry) {
  const WeaponsController& catalogue = GameManager::Instance().GetWeaponsController();
  const WeaponInfo* info = catalogue.GetWeaponInfo(entry.lootPrefab->GetWeaponType());
  // A weapon missing from the catalogue counts as one without ammunition. All others share the
  // type `Default`, so a table holding such weapons must list a pack of that type.
  return info == nullptr || info->isAmmoAsWeapon ? Ammo::Type::None : Ammo::Type::Default;
}

Loot& LootChances::GetAmmoLootByType(Ammo::Type ammoType) const {
  // The first entry of the type wins and its chance is ignored, so a pack with a chance of 0 can
  // still accompany weapons.
  for (const AmmoChanceLoot& entry : ammoProbabilityLoot.ammoChanseLoots) {
    if (entry.lootPrefab->GetLootType().ammoType == ammoType) return LootOf(*entry.lootPrefab);
  }
  throw std::out_of_range("The loot table has no ammunition of type " + EnumName(ammoType));
}

}  // namespace holdout
