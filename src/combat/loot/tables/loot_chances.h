#pragma once

#include <vector>

#include "combat/magazines/ammo.h"
#include "engine/scene/ref.h"

namespace holdout {

class Loot;
class LootDefinition;
class LootDefinitionAmmo;
class LootDefinitionCoin;
class LootDefinitionDailyKey;
class LootDefinitionWeapon;

/// A loot table: what a crate holds, or what lies about the island. It deals in templates.
/// A `probability` is a percentage, and so is a `chance`, of which one list shares a hundred.
class LootChances {
 public:
  static constexpr float PERCENTS = 100;

  struct WeaponChanceLoot {
    static void Describe(Fields<WeaponChanceLoot>& fields);

    Ref<LootDefinitionWeapon> lootPrefab;
    float chance = 0;
    int magazinesNumber = 0;  ///< Packs of ammunition that come with it.
  };

  struct AmmoChanceLoot {
    static void Describe(Fields<AmmoChanceLoot>& fields);

    Ref<LootDefinitionAmmo> lootPrefab;
    float chance = 0;
  };

  struct HealthProbabilityLoot {
    static void Describe(Fields<HealthProbabilityLoot>& fields);

    int number = 1;  ///< Draws.
    float probability = 0;
    Ref<LootDefinition> lootPrefab;
  };

  struct AmmoProbabilityLoot {
    static void Describe(Fields<AmmoProbabilityLoot>& fields);

    int number = 1;  ///< Draws.
    float probability = 0;
    std::vector<AmmoChanceLoot> ammoChanseLoots;
  };

  /// Yields one weapon at most.
  struct WeaponProbabilityLoot {
    static void Describe(Fields<WeaponProbabilityLoot>& fields);

    float probability = 0;
    std::vector<WeaponChanceLoot> weaponChanseLoots;
  };

  struct LootWeaponAmmoPair {
    Loot* weaponLoot = nullptr;
    Loot* ammoLoot = nullptr;  ///< Null for a weapon that is its own ammunition.
  };

  static void Describe(Fields<LootChances>& fields);

  /// A new roll: supplies, each weapon followed by its ammunition, loose ammunition, coins, key.
  /// It is kept as the latest until the next roll.
  std::vector<Ref<Loot>> ProbabilityLoots();
  const std::vector<Ref<Loot>>& SpawnedObjectPrefabs() const { return spawnedObjectPrefabs; }
  /// Any weapon of any group, whatever the odds say.
  LootWeaponAmmoPair RandomLootWeaponAmmoPair() const;

  static Ammo::Type GetAmmoTypeForWeapon(const WeaponChanceLoot& entry);
  /// Throws when the loose ammunition has none of that type.
  Loot& GetAmmoLootByType(Ammo::Type ammoType) const;

 private:
  void RollSupplies(std::vector<Ref<Loot>>& loots) const;
  void RollWeapons(std::vector<Ref<Loot>>& loots) const;
  void RollAmmo(std::vector<Ref<Loot>>& loots) const;
  void RollTreasure(std::vector<Ref<Loot>>& loots) const;
  Loot* AmmoFor(const WeaponChanceLoot& entry) const;

  std::vector<HealthProbabilityLoot> healthProbabilityLoots;
  std::vector<WeaponProbabilityLoot> weaponProbabilityLoots;
  AmmoProbabilityLoot ammoProbabilityLoot;
  float coinsSpawnChance = 0;  ///< For each coin, as a fraction of 1.
  int coinElementsMaxCount = 0;
  Ref<LootDefinitionCoin> coinElementPrefab;
  float dailyKeysSpawnChance = 0;  ///< A fraction of 1.
  Ref<LootDefinitionDailyKey> dailyKeyElementPrefab;

  std::vector<Ref<Loot>> spawnedObjectPrefabs;
};

}  // namespace holdout
