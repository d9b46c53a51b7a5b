#pragma once

#include <cstdint>

#include "combat/magazines/ammo.h"
#include "combat/weapons/weapon_type.h"

namespace holdout {

/// Decides which section of a backpack takes a pick-up.
enum class LootGenericType : std::uint8_t {
  None = 0,
  Weapon = 1,
  Ammo = 2,
  Supply = 3,
  Box = 4,
  Backsight = 5,
  Coin = 6,
  DailyKey = 7,
};

enum class SupplyType { none = 0, health = 1, shield = 2 };
enum class HealthKitType : std::uint8_t { None = 0, Medkit = 1, Bandage = 2, EnergyTin = 3 };
enum class ShieldType : std::uint8_t { None = 0, Small = 1, Big = 2 };

/// What a pick-up is: the key of every loot table.
struct LootType {
  static void Describe(Fields<LootType>& fields);

  static LootType Of(WeaponType weapon);
  static LootType Of(HealthKitType kit);
  static LootType Of(ShieldType shield);

  bool operator==(const LootType&) const = default;

  LootGenericType lootGenericType = LootGenericType::None;
  WeaponType weaponType = WeaponType::None;
  Ammo::Type ammoType = Ammo::Type::None;
  SupplyType supplyType = SupplyType::none;
  HealthKitType healthKitType = HealthKitType::None;
  ShieldType shieldType = ShieldType::None;
};

}  // namespace holdout
