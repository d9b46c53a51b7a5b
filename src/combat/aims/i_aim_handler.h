#pragma once

#include "engine/math/math.h"

namespace holdout {

class Weapon;

/// Shows the player where a weapon will shoot. It changes nothing about the shot.
class IAimHandler {
 public:
  virtual ~IAimHandler() = default;

  virtual bool IsAiming() const = 0;
  virtual void SetAimActive(bool active, Weapon& boundWeapon) = 0;
  virtual void UpdateAim(Weapon& boundWeapon, Vec3 position) = 0;
  virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace holdout
