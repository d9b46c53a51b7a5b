#pragma once

#include <optional>

#include "combat/backpack/backpack_slot.h"
#include "combat/loot/definitions/loot_definition_weapon.h"

namespace holdout {

class BackpackAmmo;
class BackpackWeapon;
class IMagazineCase;
class Weapon;

/// Holds one weapon, and shows its icon, its rarity and the reserve of its kind, or for what is
/// thrown, how many throws are left.
class BackpackWeaponSlot final : public BackpackSlot {
 public:
  BackpackWeaponSlot(const BackpackSlot& other, BackpackWeapon& owner);

  /// Null once emptied.
  Weapon* GetWeapon() const { return weapon; }
  void SetWeapon(Weapon* value);
  /// The reserve counter of the weapon's kind, made on first use.
  Ammo& GetAmmo();
  void ResetAmmo() { ammo.reset(); }
  /// That of the pick-up which first filled the slot.
  const LootDefinitionWeapon::Data& WeaponData() const { return weaponData; }
  void SetWeaponData(const LootDefinitionWeapon::Data& value) { weaponData = value; }

  /// The spare rounds for its weapon.
  int Reserve() const;
  void RefreshTextLabel();
  void RefreshUI() { RefreshTextLabel(); }

  bool IsEmpty() const override { return GetWeapon() == nullptr; }
  bool IsLocked() const override;
  /// Selects the weapon, or reloads it if it is selected already.
  void OnSlotPressed(BackpackSlotHUD& view, bool shownSelected) override;
  void OnSlotLongPressed(BackpackSlotHUD& view) override;

 private:
  void OnMagazineChanged(IMagazineCase& magazine, int amount);
  void OnReserveChanged(BackpackAmmo& reserve, WeaponType weaponType, int amount);

  Ref<Weapon> weapon;
  Ref<BackpackWeapon> backpackWeapon;
  std::optional<Ammo> ammo;
  LootDefinitionWeapon::Data weaponData;
};

}  // namespace holdout
