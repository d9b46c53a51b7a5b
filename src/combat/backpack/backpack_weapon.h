#pragma once

#include <memory>
#include <vector>

#include "combat/backpack/backpack_base.h"
#include "combat/backpack/backpack_weapon_slot.h"
#include "engine/scene/event.h"

namespace holdout {

/// The weapons that a character carries. A second one of a kind merges with the first where there
/// is a recipe, and otherwise raises its rarity.
class BackpackWeapon final : public BackpackBase {
 public:
  using SlotList = std::vector<std::shared_ptr<BackpackWeaponSlot>>;

  /// The slot's weapon is being taken in hand.
  Event<BackpackWeapon&, BackpackWeaponSlot*> OnActiveSlotChanged;
  Event<Weapon&, BackpackWeaponSlot&> OnWeaponPickedUp;

  /// The filled slots, oldest first.
  const SlotList& WeaponsSlots() const { return weaponsSlots; }
  /// The slot last selected, which may have been emptied since. Null before the first selection.
  BackpackWeaponSlot* SelectedSlot() const { return weaponSelectedSlot.get(); }
  BackpackAmmo& AmmoBackpack() const;

  /// Null when no weapon of that kind is carried.
  BackpackWeaponSlot* FindSlot(WeaponType weaponType) const;
  bool HasWeapon(WeaponType weaponType) const { return FindSlot(weaponType) != nullptr; }
  bool HasAnotherWeapon() const { return !weaponsSlots.empty(); }
  /// Null without weapons.
  BackpackWeaponSlot* GetWeakestWeapon() const;

  void SelectWeaponSlot(BackpackWeaponSlot& slot);
  void SelectWeaponByType(WeaponType weaponType);
  /// Selects the first weapon that is usable and not in hand, if there is one.
  void SelectAnotherAvailableWeapon();
  /// A shot is under way. Changes of weapon do not wait for it.
  bool IsShouldDelayBeforeTake() const { return isShouldDelayBeforeTake; }
  void SetIsShouldDelayBeforeTake(bool value) { isShouldDelayBeforeTake = value; }
  /// The shot is over.
  void SelectPreselectedSlot() { isShouldDelayBeforeTake = false; }

  /// Conjures up a plain weapon, with 10 to 99 rounds or else with none.
  void InjectWeapon(WeaponType weaponType, bool randomAmmo);
  void RemoveWeapon(BackpackWeaponSlot& slot, bool removeSlot);

  void Initialize(Character& owner, const BackpackSlotGroups& groups) override;
  bool IsPickUpLootAvailable(const LootType& lootType) const override;
  void PickUpLoot(Loot& loot) override;
  void ThrowOutLoot(BackpackSlot& slot, bool removeSlot,
                    ILootThrowDirectionProvider* directions) override;
  int GetThrowLootCount() const override;
  void ThrowOutOnDeathLoot(ILootThrowDirectionProvider& directions) override;

 private:
  using Data = LootDefinitionWeapon::Data;

  /// One of the pick-ups that a slot turns into when it is thrown out.
  struct ThrownWeapon {
    WeaponType weaponType;
    int ammoAmount;
  };

  BackpackSlots* GetAvailableSlots(const LootType& lootType) const;
  void PickUpWeapon(const LootType& lootType, const Data& data);
  BackpackWeaponSlot& TakeWeapon(const LootType& lootType, BackpackSlots& group, const Data& data);
  void MergeWeapon(BackpackWeaponSlot& slot, WeaponType resultType, const Data& data);
  void UpgradeWeapon(BackpackWeaponSlot& slot, WeaponRarity pickedUpRarity);
  Weapon& GetWeapon(WeaponType weaponType, const Data& data, WeaponRarity oldRarity);
  void OnWeaponLockChanged(Weapon& weapon);
  std::vector<ThrownWeapon> SplitForThrow(const BackpackWeaponSlot& slot) const;

  SlotList weaponsSlots;
  std::shared_ptr<BackpackWeaponSlot> weaponSelectedSlot;
  bool isShouldDelayBeforeTake = false;
};

}  // namespace holdout
