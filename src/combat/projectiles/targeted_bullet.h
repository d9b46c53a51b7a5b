#pragma once

#include "combat/projectiles/projectile.h"

namespace holdout {

/// A projectile lobbed so that it comes down on its target.
class TargetedBullet final : public Projectile {
 public:
  static void Describe(Fields<TargetedBullet>& fields);

  void FlyTo(Vec3 start, Vec3 target, IWeapon& weapon) override;
  void OnHit(const RaycastHit& hit, bool isStucking) override;

 private:
  void OnUpdate() override;

  /// It lands, and a fuse or a detonator decides the rest. Otherwise it is aimed at the height of
  /// the weapon and bursts on contact or on arrival.
  bool isBulletFlyToGround = true;

  Vec3 targetPosition = kZero;
};

}  // namespace holdout
