#pragma once

#include <cstdint>

namespace holdout {

/// The kinds of weapon: the key of templates, rarity tables, ammunition and loot.
enum class WeaponType : std::uint8_t {
  None = 0,  ///< The bare hands.
  Batt = 1,
  Beretta = 2,
  Revolver = 3,
  Uzi = 4,
  MP5 = 5,
  Sawed_off = 6,
  Remington_870 = 7,
  M416 = 8,
  SCAR = 9,
  AWP = 10,
  Bazooka = 11,
  Bow = 12,
  Trap = 13,
  Mine = 14,
  Grenade = 15,
  DualBeretta = 16,
  DualUzi = 17,
  DualMP5 = 18,
  DualSawed_off = 19,
  DualRevolver = 20,
  Super_AWP_test = 21,
  Shuriken = 22,
  HealingSpeaker = 23,
  DanceSpeaker = 24,
  FlameArea = 25,
  BaseballDash = 26,
  Turret = 27,
  UnicornCannon = 28,
  SharkTrap = 29,
  ShockGun = 30,
  DiscoGun = 31,
  RailGun = 32,
  MGL = 33,
  Ak47 = 34,
  Crossbow = 35,
};

}  // namespace holdout
