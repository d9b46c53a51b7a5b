#pragma once

#include "combat/projectiles/projectile.h"

namespace holdout {

/// A bullet that leaves the muzzle level and flies to the end of the weapon's range.
class DirectedBullet final : public Projectile {
 public:
  static void Describe(Fields<DirectedBullet>& fields);

  void FlyTo(Vec3 start, Vec3 target, IWeapon& weapon) override;
  void OnHit(const RaycastHit& hit, bool isStucking) override;

 private:
  void OnUpdate() override;

  bool onMaxDistanceActivated = false;  ///< Bursts at the end of its range instead of vanishing.

  Vec3 startPosition = kZero;
};

}  // namespace holdout
