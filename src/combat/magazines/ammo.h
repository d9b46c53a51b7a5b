#pragma once

#include <cstdint>

#include "combat/weapons/weapon_type.h"
#include "engine/scene/event.h"

namespace holdout {

template <class T>
class Fields;

/// A counter of spare rounds for one kind of weapon.
class Ammo {
 public:
  enum class Type : std::uint8_t { None = 0, Default = 1 };

  /// The first amount is taken as it is, even above the maximum.
  Ammo(WeaponType weaponType, Type ammoType, int amount)
      : weaponType(weaponType), ammoType(ammoType), amount(amount) {}

  /// Raised whenever another amount is asked for, even if the limits keep it as it was.
  Event<Ammo&> OnAmmoChanged;

  WeaponType GetWeaponType() const { return weaponType; }
  void SetWeaponType(WeaponType value) { weaponType = value; }
  Type AmmoType() const { return ammoType; }
  void SetAmmoType(Type value) { ammoType = value; }
  int MaxAmount() const { return maxAmount; }
  void SetMaxAmount(int value) { maxAmount = value; }

  int Amount() const { return amount; }
  bool IsFullSlot() const { return amount == maxAmount; }
  /// Kept between 0 and `MaxAmount`.
  void SetAmount(int value);
  void ChangeAmount(int value) { SetAmount(amount + value); }
  void ReduceAmount(int value) { SetAmount(amount - value); }

 private:
  WeaponType weaponType;
  Type ammoType;
  int amount;
  int maxAmount = 0;
};

struct AmmoInfo {
  static void Describe(Fields<AmmoInfo>& fields);

  WeaponType weaponType = WeaponType::None;
  int maxAmount = 0;
};

}  // namespace holdout
