#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Weapon;

/// One visible piece of a weapon, which moves into a hand: the bat, or one gun of a pair.
class WeaponElement final : public BaseBehaviour {
 public:
  static void Describe(Fields<WeaponElement>& fields);

  /// Moves into `weaponHolder` when taken, else back under the weapon.
  void TakeWeapon(Weapon& weapon, SceneObject* weaponHolder, bool isTaken);

  /// The next of its bullet anchors, in turn; the element itself when it has none.
  SceneObject& BulletAnchor();
  SceneObject* VFXAnchor() const { return vfxAnchor; }
  SceneObject* VFXSleeveAnchor() const { return vfxSleeveAnchor; }
  Vec3 LocalAnchor() const { return localAnchor; }
  /// Its muzzle, in the space of the weapon's shooting anchor.
  Vec3 ShootingOffset() const { return shootingOffset; }

 private:
  std::vector<Ref<SceneObject>> bulletAnchors;
  Ref<SceneObject> vfxAnchor;
  Ref<SceneObject> vfxSleeveAnchor;
  Vec3 localAnchor = kZero;
  Vec3 localAnchorEuler = kZero;
  Vec3 shootingOffset = kZero;

  std::size_t anchorCounter = 0;
};

}  // namespace holdout
