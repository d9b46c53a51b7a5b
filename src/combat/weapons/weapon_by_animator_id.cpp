/*
 * Maps weapon types to the number of a holding pose through a single switch. Types that share a
 * pose share a case group, and the numbers must stay in step with the state machine that reads
 * them.
 */
#include "combat/weapons/weapon_by_animator_id.h"

namespace holdout {

int WeaponByAnimatorID::GetID(WeaponType weaponType) {
  using enum WeaponType;
  switch (weaponType) {
    case Batt:
    case BaseballDash:
      return 1;
    case DualBeretta:
    case DualUzi:
    case DualMP5:
    case DualSawed_off:
    case DualRevolver:
      return 2;
    case Beretta:
    case Revolver:
    case Uzi:
      return 3;
    case Trap:
    case Mine:
    case HealingSpeaker:
    case FlameArea:
    case Turret:
    case SharkTrap:
      return 4;
    case Grenade:
    case DanceSpeaker:
      return 5;
    case MP5:
    case Sawed_off:
    case Remington_870:
    case M416:
    case SCAR:
    case AWP:
    case Bow:
    case Ak47:
    case Crossbow:
      return 6;
    case Bazooka:
    case UnicornCannon:
      return 7;
    // Bare hands end up here, and so does any type without a case above.
    default:
      return 0;
  }
}

}  // namespace holdout
