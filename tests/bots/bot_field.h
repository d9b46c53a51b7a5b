/*
 * Starts a match, clears it of loot and crates, and offers short helpers to place, arm and inspect
 * characters, so that a test lays out just what its bots are to meet.
 */
#pragma once

#include "characters/character.h"
#include "characters/health/character_health.h"
#include "combat/backpack/backpack_weapon.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "combat/weapons/weapon.h"
#include "support/test_match.h"

namespace holdout {

/// An open stretch of the island's road, with no loot anywhere and the player far away.
class BotField : public ::testing::Test {
 protected:
  // The match is a member and so is built before this body, which needs its scene to search.
  BotField() {
    for (const Loot* loot : Scenes::FindAll<Loot>()) Destroy(loot->Object());
    for (const LootCrate* crate : Scenes::FindAll<LootCrate>()) Destroy(crate->Object());
    match.RunFrames(2);
  }

  // Offsets from one spot on the road: At(4) is {22, 0, 2} and At(0, 10) is {18, 0, 12}.
  static Vec3 At(float x, float z = 0) { return {18 + x, 0, 2 + z}; }
  static float HealthOf(const Character& character) {
    return character.GetCharacterHealth().CurrentHealth();
  }
  static WeaponType InHand(Character& character) {
    return character.CurrentWeapon().GetWeaponType();
  }
  static void Arm(Character& character, WeaponType weapon = WeaponType::Revolver) {
    // Injected first, so that the selection by type finds it in the backpack.
    character.Info().GetBackpackWeapon()->InjectWeapon(weapon, true);
    character.Info().GetBackpackWeapon()->SelectWeaponByType(weapon);
  }

  TestMatch match{{.dropPoint = {-20, 0, -50}}};
};

}  // namespace holdout
