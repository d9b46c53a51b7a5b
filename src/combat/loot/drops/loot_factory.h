#pragma once

#include <optional>
#include <vector>

#include "combat/loot/definitions/loot_definition_weapon.h"
#include "combat/loot/drops/loot_instantiate_data.h"
#include "core/singletons/singleton_scenelet.h"
#include "engine/content/table.h"

namespace holdout {

class Loot;
class LootDefinitionAmmo;
class LootDefinitionHealthKit;
class LootDefinitionShield;
struct OnDeathLootDefinition;

/// Makes the pick-ups that characters throw out or leave behind (the template "loot/factory").
/// A direction is a start velocity. Asking for a kind without a template throws.
class LootFactory final : public SingletonScenelet<LootFactory> {
 public:
  struct LootStackInfo {
    static void Describe(Fields<LootStackInfo>& fields);

    LootType lootType;
    int stackSize = 1;  ///< How many units one thrown pick-up stands for.
  };

  static void Describe(Fields<LootFactory>& fields);

  Loot& ThrowWeapon(WeaponType weaponType, Vec3 startPosition, Vec3 direction, WeaponRarity rarity,
                    float rarityPoints, int ammoAmount);
  /// Without `weaponData` it is as its template has it.
  Loot& ThrowWeapon(WeaponType weaponType, Vec3 startPosition, const LootInstantiateData& data,
                    std::optional<LootDefinitionWeapon::Data> weaponData = {});
  /// The pack brings what its template holds, whatever `ammoAmount` says.
  Loot& ThrowAmmo(Ammo::Type ammoType, Vec3 startPosition, Vec3 direction, int ammoAmount);
  Loot& ThrowAmmo(Ammo::Type ammoType, Vec3 startPosition, const LootInstantiateData& data);
  Loot& ThrowSupply(const LootType& supply, Vec3 startPosition, const LootInstantiateData& data);
  void ThrowOnDeathLoot(const OnDeathLootDefinition& definition, Vec3 startPosition,
                        Vec3 direction);

  int GetLootStackSize(const LootType& lootType) const;
  /// The listed stack sizes, made at first use. Throws for a type listed twice.
  const Table<LootType, int>& LootStackSizeByType() const;
  /// The rounds that such a pick-up brings; the largest integer where it counts none.
  int GetMaxAmmoAmount(WeaponType weaponType) const;

 private:
  std::vector<Ref<LootDefinitionWeapon>> weaponDefs;
  std::vector<Ref<LootDefinitionHealthKit>> medkitDefs;
  std::vector<Ref<LootDefinitionShield>> shieldDefs;
  std::vector<Ref<LootDefinitionAmmo>> ammoDefs;
  std::vector<LootStackInfo> lootStacksInfos;
  LootStackInfo defaultLootStackInfo;

  mutable std::optional<Table<LootType, int>> lootStackSizeByType;
};

}  // namespace holdout
