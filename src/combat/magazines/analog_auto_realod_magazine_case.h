#pragma once

#include "combat/magazines/i_magazine_case.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Weapon;

/// The ray weapon's battery. It starts flat, drains while firing and recharges in between.
class AnalogAutoRealodMagazineCase final : public BaseBehaviour, public IMagazineCase {
 public:
  static constexpr int kFullMagazine = 10000;

  static void Describe(Fields<AnalogAutoRealodMagazineCase>& fields);

  int CurrentAmmoAmount() const override { return currentAmmoAmount; }
  void SetCurrentAmmoAmount(int value) override;
  int MaxAmmoAmount() const override { return kFullMagazine; }
  bool IsFullMagazine() const override { return currentAmmoAmount == kFullMagazine; }
  bool IsNoAmmo() const override { return currentAmmoAmount == 0; }
  /// Takes time: positive while firing, negative while resting.
  void DecreaseAmmoByValue(int milliseconds) override;

 private:
  void OnCreate() override;

  // Shares of a full charge per second.
  float shotSpeed = 0;
  float realodSpeed = 0;

  Ref<Weapon> boundWeapon;
  int currentAmmoAmount = 0;
};

}  // namespace holdout
