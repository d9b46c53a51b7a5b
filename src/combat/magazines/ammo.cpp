/*
 * Keeps a reserve count within its limits, announces requests to change it, and binds the fields
 * of its content record.
 */
#include "combat/magazines/ammo.h"

#include "engine/content/fields.h"
#include "engine/math/math.h"

namespace holdout {

void Ammo::SetAmount(int value) {
  if (value == amount) return;
  amount = Clamp(value, 0, maxAmount);
  OnAmmoChanged(*this);
}

void AmmoInfo::Describe(Fields<AmmoInfo>& fields) {
  fields.Add("weaponType", &AmmoInfo::weaponType);
  fields.Add("maxAmount", &AmmoInfo::maxAmount);
}

}  // namespace holdout
