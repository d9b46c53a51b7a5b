#pragma once

#include "engine/scene/event.h"

namespace holdout {

/// What is loaded into one weapon, as opposed to the reserve in its holder's backpack.
class IMagazineCase {
 public:
  virtual ~IMagazineCase() = default;

  /// With the new amount.
  Event<IMagazineCase&, int> OnAmmoAmountChanged;

  /// Stops the reload that starts by itself after a pause in the shooting.
  bool IsReloadDisabled() const { return isReloadDisabled; }
  void SetIsReloadDisabled(bool value) { isReloadDisabled = value; }
  float TimeSinceLastShoot() const { return timeSinceLastShoot; }
  void SetTimeSinceLastShoot(float value) { timeSinceLastShoot = value; }

  virtual int CurrentAmmoAmount() const = 0;
  virtual void SetCurrentAmmoAmount(int value) = 0;
  virtual int MaxAmmoAmount() const = 0;
  virtual bool IsFullMagazine() const = 0;
  virtual bool IsNoAmmo() const = 0;
  virtual void DecreaseAmmoByValue(int value) = 0;

  // What follows matters only to a magazine that draws on a reserve.

  virtual bool IsReloading() const { return false; }
  virtual bool IsNeedReload() const { return false; }
  /// The weapon is used up as its own ammunition.
  virtual bool IsAmmoAsWeapon() const { return false; }
  virtual void StartReload() {}
  virtual void CancelReload() {}
  virtual void UpdateWeaponLockStatus() {}
  /// Loads the rounds that came with the weapon and returns those that did not fit.
  virtual int Initialize(int /*ammoAmount*/) { return 0; }

 private:
  bool isReloadDisabled = false;
  float timeSinceLastShoot = 0;
};

}  // namespace holdout
