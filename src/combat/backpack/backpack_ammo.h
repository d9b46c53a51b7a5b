#pragma once

#include <vector>

#include "combat/backpack/backpack_base.h"
#include "engine/scene/event.h"

namespace holdout {

class BackpackWeapon;
class BackpackWeaponSlot;

/// A character's spare rounds, counted for each kind of weapon. They take no slot, and are capped
/// only for the kinds that are carried.
class BackpackAmmo final : public BackpackBase {
 public:
  static void Describe(Fields<BackpackAmmo>& fields);

  /// For carried kinds only; with the new amount.
  Event<BackpackAmmo&, WeaponType, int> OnAmmoAmountChanged;

  int GetTotalAmmoAmount(WeaponType weaponType) const;
  int GetAvailableAmmoAmount(WeaponType weaponType, int neededValueToConsume) const;
  void ConsumeAmmo(WeaponType weaponType, int consumeValue);
  /// Sets the reserve of a weapon that has just been put in a slot.
  void PickUpWeapon(WeaponType weaponType, int ammoAmount);
  /// Moves the reserve to the kind that a merge has made, and adds to it.
  void MergeWeaponsAmmo(WeaponType sourceWeapon, WeaponType targetWeapon, int ammoAmount);
  /// Forgets the reserve of a kind, which has left with its weapon.
  void ThrowOutLoot(WeaponType weaponType);
  /// Changes nothing: the reserve is kept by weapon kind, not by kind of ammunition.
  void InjectAmmo(Ammo::Type /*ammoType*/, int /*maxValue*/) {}

  void Initialize(Character& owner, const BackpackSlotGroups& groups) override;
  bool IsPickUpLootAvailable(const LootType&) const override { return !isBackpackFull; }
  void PickUpLoot(Loot& loot) override;
  void ThrowOutLoot(BackpackSlot& slot, bool removeSlot,
                    ILootThrowDirectionProvider* directions) override;
  int GetThrowLootCount() const override { return 1; }
  void ThrowOutOnDeathLoot(ILootThrowDirectionProvider& directions) override;

 private:
  BackpackWeapon& WeaponsBackpack() const;
  int GetCapacityForType(WeaponType weaponType) const;
  void UpdateBackpackState(WeaponType weaponType, int value);
  void SetReserve(WeaponType weaponType, int value);
  void Ammo_OnAmmoChanged(Ammo& counter);
  void ReloadWeaponInHand() const;
  void ThrowPack(ILootThrowDirectionProvider* directions) const;

  Table<WeaponType, int> slotsCapacity;  ///< Every kind that can be carried needs a row.

  Table<WeaponType, int> ammoAmountByType;
  bool isBackpackFull = false;
};

}  // namespace holdout
