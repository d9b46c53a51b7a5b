#pragma once

#include <vector>

#include "combat/damage/damage_settings.h"
#include "combat/magazines/ammo.h"
#include "combat/weapons/bullet_fly_settings.h"
#include "combat/weapons/weapon_type.h"
#include "engine/math/math.h"
#include "engine/scene/ref.h"

namespace holdout {

class BackpackAmmo;
class Character;
class IMagazineCase;
class SceneObject;
class WeaponElement;

/// What attacks and projectiles know of whatever fires them: a hand-held weapon or a turret.
class IWeapon {
 public:
  virtual ~IWeapon() = default;

  virtual const BulletFlySettings& GetBulletFlySettings() const = 0;
  virtual const DamageSettings& GetDamageSettings() const = 0;
  /// The holder, or a turret's owner.
  virtual Character* GetCharacter() const = 0;
  virtual const std::vector<Ref<WeaponElement>>& Elements() const = 0;
  virtual IMagazineCase* GetMagazineCase() const = 0;
  /// The reserve that the magazine draws on, if there is one.
  virtual BackpackAmmo* GetBackpackAmmo() const = 0;
  virtual Ammo::Type AmmoType() const = 0;
  virtual bool IsAttackActivated() const = 0;
  /// Where shots start, facing the way they go.
  virtual SceneObject& ShootingAnchor() = 0;
  virtual WeaponType GetWeaponType() const = 0;
  virtual Vec3 Velocity() const = 0;
  /// Where the shooter stands.
  virtual Vec3 AttackPosition() const = 0;
  /// Only a weapon that leaves the hand with each attack obeys.
  virtual void TryToSetVisibility(bool visibility) = 0;
};

}  // namespace holdout
