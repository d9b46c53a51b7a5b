/*
 * Works out how a blast's damage fades with distance.
 */
#include "combat/damage/damage_settings.h"

#include "engine/content/fields.h"
#include "engine/math/math.h"

namespace holdout {

void DamageSettings::Describe(Fields<DamageSettings>& fields) {
  fields.Add("maxRadius", &DamageSettings::maxRadius);
  fields.Add("maxDamage", &DamageSettings::maxDamage);
  fields.Add("minFactor", &DamageSettings::minFactor);
  fields.Add("isDamagesItself", &DamageSettings::isDamagesItself);
  fields.Add("damageFactor", &DamageSettings::damageFactor);
}

float DamageSettings::DamageAt(float distance) const {
  // With `maxRadius` 4, `minFactor` 0.25 and full damage 120, distance 2 is halfway, so the factor
  // is 0.625 and the damage 75.
  return Lerp(1.0f, minFactor, InverseLerp(0, maxRadius, distance)) * CurrentMaxDamage();
}

}  // namespace holdout
