/*
 * Exposes a weapon's two vibration choices to content, one for shooting and one for hitting.
 */
#include "combat/weapons/taptic_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void TapticSettings::Describe(Fields<TapticSettings>& fields) {
  fields.Add("shootingVibrationType", &TapticSettings::shootingVibrationType);
  fields.Add("hitVibrationType", &TapticSettings::hitVibrationType);
}

}  // namespace holdout
