/*
 * Places a weapon's visible piece in a hand or back under its weapon, and hands out its bullet
 * anchors in rotation.
 */
#include "combat/weapons/weapon_element.h"

#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"

namespace holdout {

void WeaponElement::Describe(Fields<WeaponElement>& fields) {
  fields.Add("bulletAnchors", &WeaponElement::bulletAnchors);
  fields.Add("vfxAnchor", &WeaponElement::vfxAnchor);
  fields.Add("vfxSleeveAnchor", &WeaponElement::vfxSleeveAnchor);
  fields.Add("localAnchor", &WeaponElement::localAnchor);
  fields.Add("localAnchorEuler", &WeaponElement::localAnchorEuler);
  fields.Add("shootingOffset", &WeaponElement::shootingOffset);
}

void WeaponElement::TakeWeapon(Weapon& weapon, SceneObject* weaponHolder, bool isTaken) {
  const bool goesInHand = isTaken && weaponHolder != nullptr;
  Object().SetParent(goesInHand ? weaponHolder : &weapon.Object(), Keep::LocalPose);
  // The pose comes after the new parent because it is relative to it; setting pose and scale
  // outright keeps repeated moves from adding up.
  Object().SetLocalPose(localAnchor, Euler(localAnchorEuler));
  Object().SetLocalScale(kOne);
}

SceneObject& WeaponElement::BulletAnchor() {
  if (bulletAnchors.empty()) return Object();
  // Three anchors are served as 0, 1, 2, 0 and so on.
  return *bulletAnchors[anchorCounter++ % bulletAnchors.size()];
}

}  // namespace holdout
