#pragma once

#include <memory>

#include "combat/attacks/element_effects.h"
#include "combat/attacks/i_attack_handler.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class IWeapon;
class ObjectPool;
struct TapticSettings;

/// The attack of everything that fires or throws: a volley of pooled bullets, then a cooldown.
/// A volley costs one round, however many bullets it has.
class PeriodicAttack final : public BaseBehaviour, public IAttackHandler {
 public:
  static void Describe(Fields<PeriodicAttack>& fields);

  float DelayBetweenAttacks() const override;
  bool IsAttackAvailable() const override;
  int BulletsPerAttack() const override { return bulletsPerAttack; }
  void Reload() override { currentDelayBetweenAttacks = 0; }
  void TryAttackToPosition(Vec3 position, bool isMyBullet) override;
  void SetTargetPosition(Vec3 position) override { targetPosition = position; }

  /// From the start of a volley to its last bullet.
  bool IsShooting() const { return isShooting; }
  /// Whether a throwing animation has reached its release since the last attack.
  bool CanShoot() const { return canShoot; }
  void SetCanShoot(bool value) { canShoot = value; }

  ObjectPool& AllyBulletsPoolObject();
  ObjectPool& EnemyBulletsPoolObject();
  void StopVFX();
  void PlayTaptic() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnEnable() override;

  void CheckNoAmmo() const;
  void Shoot(bool isMyBullet);
  void FireAtOnce(bool isMyBullet);
  Routine FireInTurn(bool isMyBullet);
  void EndVolley();
  void DecreaseAmmo();

  void CreateBullet(int number, bool isMyBullet);
  SceneObject& PopBullet(bool isMyBullet);
  float SpreadAngle(int number, Vec3 aim) const;
  Vec3 BulletTarget(Vec3 muzzle, int number) const;
  Vec3 BulletStart(Vec3 muzzle, Vec3 target) const;
  void Recoil(int number, Vec3 direction) const;
  void SpawnVFX();
  WeaponElement& ActiveElement() const;

  float delayBetweenAttacks = 0;
  float delayBetweenBullets = 0;  ///< 0 fires the volley at once.
  int bulletsPerAttack = 1;
  Ref<BaseBehaviour> allyBulletPrefab;
  Ref<BaseBehaviour> enemyBulletPrefab;
  Ref<VFX> vfxPrefab;
  Ref<VFX> vfxSleevePrefab;
  std::shared_ptr<TapticSettings> tapticSettings;

  Ref<IWeapon> boundWeapon;
  Ref<ObjectPool> allyBulletsPoolObject;
  Ref<ObjectPool> enemyBulletsPoolObject;
  ElementEffects muzzleEffects;
  ElementEffects sleeveEffects;
  float currentDelayBetweenAttacks = 0;
  std::size_t activeWeaponElement = 0;
  Vec3 targetPosition = kZero;
  Vec3 lastFramePosition = kZero;
  bool isShooting = false;
  bool canShoot = false;
};

}  // namespace holdout
