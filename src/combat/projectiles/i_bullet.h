#pragma once

#include "combat/weapons/weapon_type.h"
#include "engine/math/math.h"

namespace holdout {

class IWeapon;
struct RaycastHit;

/// Anything that an attack takes from a pool and sends off.
class IBullet {
 public:
  virtual ~IBullet() = default;

  /// The kind of weapon that fired it.
  virtual WeaponType GetWeaponType() const = 0;
  virtual void SetWeaponType(WeaponType value) = 0;
  /// Its range, which ricochets add to.
  virtual float Distance() const = 0;
  virtual void SetDistance(float value) = 0;

  virtual void FlyTo(Vec3 start, Vec3 target, IWeapon& weapon) = 0;
  virtual void OnHit(const RaycastHit& hit, bool isStucking) = 0;
};

}  // namespace holdout
