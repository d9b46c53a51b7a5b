#pragma once

#include <optional>

#include "combat/aims/i_aim_handler.h"
#include "core/behaviour/base_behaviour.h"
#include "core/timing/timer.h"

namespace holdout {

/// Base of the aims: keeps track of whether the weapon points at somebody.
class BaseAim : public BaseBehaviour, public IAimHandler {
 public:
  static void Describe(Fields<BaseAim>& fields);

  bool IsAiming() const override { return isAiming; }
  void SetAimActive(bool active, Weapon& boundWeapon) override;
  void UpdateAim(Weapon&, Vec3) override {}
  void CustomUpdate(float deltaTime) override;

  /// It pointed at a character at the last check.
  bool IsActive() const { return isActive; }
  void SetIsActive(bool value);
  Color DefaultColor() const { return defaultColor; }
  Color ActiveColor() const { return activeColor; }

 protected:
  /// `IsActive` has changed.
  virtual void SetActive(bool /*active*/) {}
  Color CurrentColor() const { return isActive ? activeColor : defaultColor; }

 private:
  void CheckAimState(const Weapon& boundWeapon);

  Color defaultColor = kWhite;
  Color activeColor{0, 1, 0, 1};

  std::optional<Timer> checkStateTimer;
  bool isAiming = false;
  bool isActive = false;
};

}  // namespace holdout
