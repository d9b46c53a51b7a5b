/*
 * Lobs a projectile onto a point and decides when it bursts. FlyTo solves the arc and launches
 * along it, OnUpdate advances the flight and watches for arrival, and OnHit passes contacts to the
 * damage component. With isBulletFlyToGround set, neither arrival nor contact sets off the damage
 * here.
 */
#include "combat/projectiles/targeted_bullet.h"

#include "combat/damage/damage_component.h"
#include "combat/projectiles/ballistics.h"
#include "combat/projectiles/bullet_fly_component.h"
#include "combat/weapons/i_weapon.h"
#include "combat/weapons/weapon_element.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

/// A bursting projectile goes off this near to its target.
constexpr float kMinimumDeltaDistance = 1;

}  // namespace

void TargetedBullet::Describe(Fields<TargetedBullet>& fields) {
  Projectile::Describe(fields);
  fields.Add("isBulletFlyToGround", &TargetedBullet::isBulletFlyToGround);
}

void TargetedBullet::FlyTo(Vec3 start, Vec3 target, IWeapon& weapon) {
  targetPosition = target;
  if (!isBulletFlyToGround) targetPosition.y += weapon.Elements().at(0)->Position().y;

  const Lob lob =
      Lob::Solve(start, targetPosition, Flight().Gravity(), weapon.GetBulletFlySettings());
  const Vec3 way = targetPosition - start;
  // The yaw is measured from the z axis, so a way of (3, 0, 3) gives 45 degrees.
  const Quat rotation = Euler(-lob.angle, std::atan2(way.x, way.z) * kRadToDeg, 0);
  Launch(start, rotation, rotation * kForward * lob.speed, weapon);
}

void TargetedBullet::OnUpdate() {
  // Advance has to come first, since it moves the bullet; once it returns false the object is
  // inactive and must not burst.
  if (!Advance() || isBulletFlyToGround || GetDamageComponent() == nullptr) return;
  if (Length(Position() - targetPosition) <= kMinimumDeltaDistance) {
    GetDamageComponent()->Activate(GetOwner(), true, false);
  }
}

void TargetedBullet::OnHit(const RaycastHit& hit, bool isStucking) {
  DamageComponent* damage = GetDamageComponent();
  if (damage == nullptr) {
    StopFlyVFX();
  } else if (!isBulletFlyToGround) {
    damage->OnHit(hit, isStucking, OwningCharacter());
  }
}

}  // namespace holdout
