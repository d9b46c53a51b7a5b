#pragma once

#include "combat/magazines/i_magazine_case.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Weapon;

/// The ordinary magazine: emptied by attacks, reloaded from the holder's reserve.
class MagazineCase final : public BaseBehaviour, public IMagazineCase {
 public:
  static void Describe(Fields<MagazineCase>& fields);

  int CurrentAmmoAmount() const override { return currentAmmoAmount; }
  void SetCurrentAmmoAmount(int value) override;
  int MaxAmmoAmount() const override { return ammoAmount; }
  bool IsFullMagazine() const override { return currentAmmoAmount == ammoAmount; }
  /// The reserve is empty; what is loaded does not count.
  bool IsNoAmmo() const override { return Reserve() == 0; }
  void DecreaseAmmoByValue(int value) override;

  bool IsReloading() const override { return isReloading; }
  bool IsNeedReload() const override { return currentAmmoAmount <= 0; }
  bool IsAmmoAsWeapon() const override { return isAmmoAsWeapon; }
  void StartReload() override;
  /// Rounds move only at the end of a reload, so nothing is loaded and nothing lost.
  void CancelReload() override;
  void UpdateWeaponLockStatus() override;
  int Initialize(int amount) override;

  /// The reserve below which the weapon is locked.
  int UnlockAmmoAmount() const { return unlockAmmoAmount; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { CancelReload(); }

  int Reserve() const;
  void BeginTimedReload();
  void AdvanceReload();
  void EndReload();
  void LoadFromReserve();
  void ShowFill();

  float reloadTime = 0;
  float timeToEvokeReloading = 4;  ///< Seconds without a shot before it tops itself up.
  int ammoAmount = 1;
  int unlockAmmoAmount = 0;

  Ref<Weapon> boundWeapon;
  int currentAmmoAmount = 0;
  int reloadAmount = 0;
  float currentReloadTime = 0;
  bool isReloading = false;
  bool isAmmoAsWeapon = false;
};

}  // namespace holdout
