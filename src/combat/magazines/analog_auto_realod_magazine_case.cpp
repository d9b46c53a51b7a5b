/*
 * Treats a weapon's charge as time: firing and resting both arrive as milliseconds, are scaled by
 * their own rate, and end as a clamped charge shown on the holder's bar.
 */
#include "combat/magazines/analog_auto_realod_magazine_case.h"

#include "characters/character.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr int kChargePerMillisecond = AnalogAutoRealodMagazineCase::kFullMagazine / 1000;

}  // namespace

void AnalogAutoRealodMagazineCase::Describe(Fields<AnalogAutoRealodMagazineCase>& fields) {
  fields.Add("shotSpeed", &AnalogAutoRealodMagazineCase::shotSpeed);
  fields.Add("realodSpeed", &AnalogAutoRealodMagazineCase::realodSpeed);
}

void AnalogAutoRealodMagazineCase::OnCreate() { boundWeapon = GetComponent<Weapon>(); }

void AnalogAutoRealodMagazineCase::SetCurrentAmmoAmount(int value) {
  currentAmmoAmount = Clamp(value, 0, kFullMagazine);
}

void AnalogAutoRealodMagazineCase::DecreaseAmmoByValue(int milliseconds) {
  // The sign picks the rate, and subtracting a negative amount recharges. Firing for 100 ms at a
  // shotSpeed of 0.5 takes 100 * 10 * 0.5 = 500 units, a twentieth of the battery.
  const float speed = milliseconds >= 1 ? shotSpeed : realodSpeed;
  SetCurrentAmmoAmount(currentAmmoAmount -
                       static_cast<int>(milliseconds * kChargePerMillisecond * speed));
  if (Character* holder = boundWeapon->GetCharacter()) {
    holder->ReloadMagazine(static_cast<float>(currentAmmoAmount) / kFullMagazine);
  }
}

}  // namespace holdout
