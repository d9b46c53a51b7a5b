/*
 * Declares a stationary weapon that stands in for a carried one. Most of the IWeapon answers are
 * constants or configured members, so attack code can treat the turret like any other weapon,
 * while the target queue and the periodic attack decide when it fires.
 */
#pragma once

#include "combat/traps/target_queue.h"
#include "combat/weapons/i_weapon.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class PeriodicAttack;
class SphereCollider;

/// A gun on a stand that fires at whoever came into range first, its owner excepted.
class Turret final : public BaseBehaviour, public IWeapon {
 public:
  static void Describe(Fields<Turret>& fields);

  const BulletFlySettings& GetBulletFlySettings() const override { return bulletFlySettings; }
  const DamageSettings& GetDamageSettings() const override { return damageSettings; }
  Character* GetCharacter() const override;
  const std::vector<Ref<WeaponElement>>& Elements() const override { return weaponElements; }
  IMagazineCase* GetMagazineCase() const override { return infiniteMagazineCase; }
  // There is no backpack to draw from, so code that works through IWeapon must accept null here.
  BackpackAmmo* GetBackpackAmmo() const override { return nullptr; }
  Ammo::Type AmmoType() const override { return Ammo::Type::Default; }
  // No trigger has to be held; whether to shoot depends on OnUpdate finding a target.
  bool IsAttackActivated() const override { return true; }
  SceneObject& ShootingAnchor() override { return *shootingAnchor; }
  // A fixed answer, whatever weaponElements contains.
  WeaponType GetWeaponType() const override { return WeaponType::M416; }
  Vec3 Velocity() const override { return kZero; }
  Vec3 AttackPosition() const override { return Position(); }
  void TryToSetVisibility(bool) override {}

 private:
  void OnCreate() override;
  // Forgets everyone in range, so that a reused turret does not fire at targets from its previous
  // place.
  void OnDisable() override { targets.Clear(); }
  void OnUpdate() override;
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider* collider) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider* collider) override;

  float atackRadius = 10;
  Ref<SceneObject> gunTransform;
  Ref<SceneObject> sprite;
  Ref<SphereCollider> trigger;
  Ref<SceneObject> shootingAnchor;
  DamageSettings damageSettings;
  Ref<PeriodicAttack> periodicAttack;
  Ref<IMagazineCase> infiniteMagazineCase;
  std::vector<Ref<WeaponElement>> weaponElements;
  BulletFlySettings bulletFlySettings;

  TargetQueue targets;
};

}  // namespace holdout
