#pragma once

#include "combat/magazines/ammo.h"
#include "combat/weapons/weapons_controller.h"
#include "core/utility/serializable_dictionary.h"

namespace holdout {

// Tables a designer can fill for a backpack, by weapon kind and by kind of ammunition. No
// backpack keeps one: the catalogue and the sections' capacities say the same.
using BackpackWeaponByTypePair = SerializablePair<WeaponType, WeaponInfo>;
using BackpackWeaponByType = SerializableDictionary<WeaponType, WeaponInfo>;
using BackpackAmmoByTypePair = SerializablePair<Ammo::Type, AmmoInfo>;
using BackpackAmmoByType = SerializableDictionary<Ammo::Type, AmmoInfo>;

}  // namespace holdout
