#pragma once

#include "combat/damage/i_ownable.h"
#include "combat/projectiles/i_bullet.h"
#include "core/behaviour/base_behaviour.h"
#include "core/pools/pool_callback.h"

namespace holdout {

class BulletFlyComponent;
class Character;
class DamageComponent;
class TrailRenderer;
class VFX;

/// What straight and lobbed bullets have in common. A bullet may outlive its weapon and its owner,
/// so it takes all it needs from the weapon at launch.
class Projectile : public BaseBehaviour, public IBullet, public IOwnable, public IPoolCallback {
 public:
  static void Describe(Fields<Projectile>& fields);

  WeaponType GetWeaponType() const override { return weaponType; }
  void SetWeaponType(WeaponType value) override { weaponType = value; }
  float Distance() const override { return distance; }
  void SetDistance(float value) override { distance = value; }
  BaseBehaviour* GetOwner() override { return owner; }
  void SetOwner(BaseBehaviour* value) override { owner = value; }

  /// Null for a harmless one.
  DamageComponent* GetDamageComponent() const { return damageComponent; }
  /// The owner, when that is a character.
  Character* OwningCharacter() const;

  void OnReturnToPool() override;

 protected:
  void OnCreate() override;

  /// At point-blank range it may be back in its pool when this returns.
  void Launch(Vec3 start, Quat rotation, Vec3 velocity, const IWeapon& weapon);
  /// One frame of flight; false when that was the last.
  bool Advance();
  void StopFlyVFX();
  BulletFlyComponent& Flight() const { return *flyComponent; }

 private:
  void ShowFlyVFX();
  void ClearTrails();

  Ref<BulletFlyComponent> flyComponent;
  Ref<VFX> flyVFXPrefab;
  Ref<SceneObject> flyVFXAnchor;

  Ref<DamageComponent> damageComponent;
  std::vector<Ref<TrailRenderer>> trails;
  Ref<BaseBehaviour> owner;
  Ref<VFX> flyVFX;
  WeaponType weaponType = WeaponType::None;
  float distance = 0;
};

}  // namespace holdout
