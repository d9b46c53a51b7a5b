#pragma once

#include "characters/character.h"
#include "combat/damage/base_health_controller.h"
#include "combat/loot/definitions/loot_type.h"
#include "combat/weapons/weapon.h"
#include "support/test_match.h"

namespace holdout {

/// A real match in which the player stands alone on open ground, facing +z, with no zone and no
/// bots but those a test asks for. Places are counted from where the player starts.
class FiringRange : public TestMatch {
 public:
  FiringRange();

  Character& Player() const { return *player; }
  BackpackWeapon& Weapons() const { return *player->Info().GetBackpackWeapon(); }
  BackpackSupply& Supplies() const { return *player->Info().GetBackpackSupply(); }
  Vec3 At(Vec3 place) const;
  void Put(Character& character, Vec3 place);
  /// Takes away the dummies and all that was fired or dropped, and heals and disarms the player.
  void Clear();

  /// A bot that just stands there.
  Character& Dummy(Vec3 place);
  /// A thin wall across the line of fire.
  SceneObject& Wall(Vec3 place, bool isRicocheting = false);
  /// A box 1 across, with these fields of its health and perhaps one more component.
  BaseHealthController& Breakable(Vec3 place, std::string_view health,
                                  std::string_view component = "");

  /// Drops loot at the player's feet, and gives the weapon in hand once it has been picked up.
  Weapon& PickUp(WeaponType type, int ammo = 20);
  /// A copy of the template "loot/<name>" at the player's feet; true once it has been taken.
  bool WalkOver(std::string_view name);
  /// How many pick-ups of a type lie on the range.
  int Lying(const LootType& type) const;
  void Arm(Character& bot, WeaponType type);
  void DropWeapons();
  int Reserve(WeaponType type) const;
  /// One attack straight ahead, at full range; no frame passes.
  void PullTrigger();
  void FireAt(const Character& target);

  /// Leaves it one hit point.
  void Weaken(Character& character);
  float HealthLost(const Character& character) const;
  /// The same, without the extra that bots take from hits.
  float DamageTo(const Character& character) const;

 private:
  void LayOutGround();

  std::vector<Ref<Character>> dummies;
};

}  // namespace holdout
