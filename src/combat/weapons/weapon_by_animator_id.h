#pragma once

#include "combat/weapons/weapon_type.h"

namespace holdout {

/// Which way of holding each weapon the fighters' state machine uses.
class WeaponByAnimatorID {
 public:
  /// 0 empty hands, 1 bat, 2 a gun in each hand, 3 pistol, 4 something to set down, 5 something to
  /// throw, 6 rifle, 7 on the shoulder.
  static int GetID(WeaponType weaponType);
};

}  // namespace holdout
