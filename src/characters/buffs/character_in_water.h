#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BoxCollider;
class Character;
class CharacterController;
class Freezer;
class VFX;
class Weapon;

/// Makes a character swim: slow, empty-handed and easier to hit.
class CharacterInWater final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterInWater>& fields);

  /// Both do nothing when that is what the character is doing already.
  void Swim();
  void Walk();
  /// `Walk` without the ceremony of a weapon change.
  void Reset();
  /// While the character swims, what its hands take back on leaving the water.
  Weapon* WeaponHeldBack() const { return weaponToTake; }

 private:
  void OnCreate() override;

  void RestoreDefaults();

  Ref<Character> character;
  Ref<Freezer> freezer;
  Ref<BoxCollider> healthCollider;
  Ref<CharacterController> characterController;
  Ref<VFX> vfxPrefab;
  Ref<Weapon> emptyWeaponPrefab;
  float characterHeightRate = 1;
  Vec3 sizeOffSet{1, 1.5f, 1.3f};   ///< Added to the hit box; x is ignored.
  Vec3 pivotOffSet{1, 0.5f, 0.6f};  ///< Added to its centre; x is ignored.

  Ref<Weapon> weaponToTake;
  Ref<Weapon> emptyWeapon;
  Ref<VFX> vfx;
  Vec3 defaultSize = kZero;
  Vec3 defaultPivot = kZero;
  float defaultHeight = 0;
};

}  // namespace holdout
