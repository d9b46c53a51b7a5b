/*
 * Turns a request for a weapon, ammo or supply into a pick-up in the current location, and answers
 * questions about stack sizes and ammo limits. A throw copies the matching template, readies its
 * definition where needed, and then passes the throw data to the Loot beside it. Loot dropped on
 * death is sorted by its general type and goes through the same throws. The stack sizes are kept
 * in a table built on first use.
 */
#include "combat/loot/drops/loot_factory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/tables/on_death_loot_definition.h"
#include "engine/content/fields.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"

namespace holdout {
namespace {

/// A copy, among the map's loot, of the first template whose `key` has that value.
template <class Definition, class Key, class Value>
Definition& Create(const std::vector<Ref<Definition>>& templates, Key key, Value value,
                   Vec3 position) {
  // The key is a member function or a lambda, applied to each template in turn, so one search
  // serves every list.
  const auto found = std::ranges::find(templates, value, key);
  if (found == templates.end()) throw std::out_of_range("No pick-up for " + EnumName(value));
  const Ref<Location> location = LocationManager::CurrentLocation();
  return Instantiate(**found, position, kNoRotation, &location->LootRoot());
}

Loot& Launch(const LootDefinition& definition, const LootInstantiateData& data) {
  // Dereferenced at once, so every template needs a Loot on the same object as its definition.
  Loot& loot = *definition.GetComponent<Loot>();
  loot.Initialize(data);
  return loot;
}

}  // namespace

void LootFactory::LootStackInfo::Describe(Fields<LootStackInfo>& fields) {
  fields.Add("lootType", &LootStackInfo::lootType);
  fields.Add("stackSize", &LootStackInfo::stackSize);
}

void LootFactory::Describe(Fields<LootFactory>& fields) {
  fields.Add("weaponDefs", &LootFactory::weaponDefs);
  fields.Add("medkitDefs", &LootFactory::medkitDefs);
  fields.Add("shieldDefs", &LootFactory::shieldDefs);
  fields.Add("ammoDefs", &LootFactory::ammoDefs);
  fields.Add("lootStacksInfos", &LootFactory::lootStacksInfos);
  fields.Add("defaultLootStackInfo", &LootFactory::defaultLootStackInfo);
}

Loot& LootFactory::ThrowWeapon(WeaponType weaponType, Vec3 startPosition, Vec3 direction,
                               WeaponRarity rarity, float rarityPoints, int ammoAmount) {
  // The loose values are packed into Data, so they replace everything authored for the weapon's
  // rarity, points and rounds.
  return ThrowWeapon(weaponType, startPosition, LootInstantiateData(direction),
                     LootDefinitionWeapon::Data{rarity, rarityPoints, ammoAmount});
}

Loot& LootFactory::ThrowWeapon(WeaponType weaponType, Vec3 startPosition,
                               const LootInstantiateData& data,
                               std::optional<LootDefinitionWeapon::Data> weaponData) {
  // The type alone picks the template. Rarity plays no part in the search, as it is applied to the
  // copy afterwards.
  LootDefinitionWeapon& weapon =
      Create(weaponDefs, &LootDefinitionWeapon::GetWeaponType, weaponType, startPosition);
  // Without data the copy keeps its authored rarity and rounds. This comes before the launch, so
  // the weapon has its final look when its Loot is initialised.
  weapon.Initialize(weaponData);
  return Launch(weapon, data);
}

Loot& LootFactory::ThrowAmmo(Ammo::Type ammoType, Vec3 startPosition, Vec3 direction,
                             int /*ammoAmount*/) {
  return ThrowAmmo(ammoType, startPosition, LootInstantiateData(direction));
}

Loot& LootFactory::ThrowAmmo(Ammo::Type ammoType, Vec3 startPosition,
                             const LootInstantiateData& data) {
  const auto typeOf = [](const LootDefinitionAmmo* pack) { return pack->GetLootType().ammoType; };
  LootDefinitionAmmo& pack = Create(ammoDefs, typeOf, ammoType, startPosition);
  pack.Initialize();
  return Launch(pack, data);
}

// The supply type chooses the list, and then the kit or shield type chooses the template in it.
// Health with Bandage searches medkitDefs for a Bandage; a supply type of none ends in the throw
// below.
Loot& LootFactory::ThrowSupply(const LootType& supply, Vec3 startPosition,
                               const LootInstantiateData& data) {
  if (supply.supplyType == SupplyType::health) {
    const auto kindOf = &LootDefinitionHealthKit::KitType;
    return Launch(Create(medkitDefs, kindOf, supply.healthKitType, startPosition), data);
  }
  if (supply.supplyType == SupplyType::shield) {
    const auto kindOf = &LootDefinitionShield::GetShieldType;
    return Launch(Create(shieldDefs, kindOf, supply.shieldType, startPosition), data);
  }
  throw std::out_of_range("LootType type not supported");
}

void LootFactory::ThrowOnDeathLoot(const OnDeathLootDefinition& definition, Vec3 startPosition,
                                   Vec3 direction) {
  const LootInstantiateData data(direction);
  switch (definition.lootType.lootGenericType) {
    case LootGenericType::Weapon:
      ThrowWeapon(definition.lootType.weaponType, startPosition, data);
      break;
    case LootGenericType::Ammo:
      // Default is thrown whatever ammo type the definition names.
      ThrowAmmo(Ammo::Type::Default, startPosition, data);
      break;
    case LootGenericType::Supply:
      ThrowSupply(definition.lootType, startPosition, data);
      break;
    case LootGenericType::Box:
      throw std::logic_error("Death box throw not implemented.");
    // None, Backsight, Coin and DailyKey drop nothing, and do so without an error.
    default:
      break;
  }
}

// The whole LootType has to match, not just its general type. A listed size of 0 is returned as it
// is; the default is for types that are not listed.
int LootFactory::GetLootStackSize(const LootType& lootType) const {
  const int* listed = LootStackSizeByType().Find(lootType);
  return listed != nullptr ? *listed : defaultLootStackInfo.stackSize;
}

// Later calls return the stored table, so changes to lootStacksInfos after the first call have no
// effect. A repeated type throws before anything is stored, and the next call builds the table and
// throws again.
const Table<LootType, int>& LootFactory::LootStackSizeByType() const {
  if (lootStackSizeByType) return *lootStackSizeByType;
  Table<LootType, int> sizes;
  for (const LootStackInfo& info : lootStacksInfos) {
    // Tested before the assignment below, which would otherwise overwrite the first size without a
    // word.
    if (sizes.Contains(info.lootType)) {
      throw std::invalid_argument("A loot type has two stack sizes: " +
                                  EnumName(info.lootType.lootGenericType));
    }
    sizes[info.lootType] = info.stackSize;
  }
  return lootStackSizeByType.emplace(std::move(sizes));
}

// The limit is the number of rounds authored for the weapon's template. A template with 30 gives
// 30; one with 0, or a weapon without a template, gives the largest int, which amounts to no
// limit.
int LootFactory::GetMaxAmmoAmount(WeaponType weaponType) const {
  int amount = 0;
  for (const LootDefinitionWeapon* weapon : weaponDefs) {
    if (weapon->GetWeaponType() == weaponType) amount = weapon->InitialAmmoAmount();
  }
  return amount != 0 ? amount : std::numeric_limits<int>::max();
}

}  // namespace holdout
