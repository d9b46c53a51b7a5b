/*
 * Sends a bullet off level and ends it at its range, by a burst or by a return to the pool.
 * Contacts go to the damage component, or end the bullet if it has none.
 */
#include "combat/projectiles/directed_bullet.h"

#include "combat/damage/damage_component.h"
#include "combat/weapons/i_weapon.h"
#include "core/pools/object_pool_helper.h"
#include "engine/content/fields.h"

namespace holdout {

void DirectedBullet::Describe(Fields<DirectedBullet>& fields) {
  Projectile::Describe(fields);
  fields.Add("onMaxDistanceActivated", &DirectedBullet::onMaxDistanceActivated);
}

void DirectedBullet::FlyTo(Vec3 start, Vec3 target, IWeapon& weapon) {
  startPosition = start;
  // Flattening drops the target's height, so only its compass direction matters.
  const Quat heading = LookRotation(Flat(target - start));
  Launch(start, heading, heading * kForward * weapon.GetBulletFlySettings().startSpeed, weapon);
}

void DirectedBullet::OnUpdate() {
  // Measured straight from the start, not along the path, so a bullet that bounces back can travel
  // further than its range.
  if (!Advance() || Length(Position() - startPosition) <= Distance()) return;
  if (onMaxDistanceActivated && GetDamageComponent() != nullptr) {
    GetDamageComponent()->Activate(GetOwner(), true, false);
  } else {
    ObjectPoolHelper::ReturnToPool(Object());
  }
}

void DirectedBullet::OnHit(const RaycastHit& hit, bool isStucking) {
  if (DamageComponent* damage = GetDamageComponent()) {
    damage->OnHit(hit, isStucking, OwningCharacter());
  } else {
    ObjectPoolHelper::ReturnToPool(Object());
  }
}

}  // namespace holdout
