#pragma once

#include "combat/attacks/element_effects.h"
#include "combat/attacks/i_attack_handler.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;
class Weapon;

/// A melee swing: hits everything in a sector before the holder, harder the nearer it is.
class PeriodicSectorAttack final : public BaseBehaviour, public IAttackHandler {
 public:
  static void Describe(Fields<PeriodicSectorAttack>& fields);

  float DelayBetweenAttacks() const override { return delayBetweenAttacks; }
  bool IsAttackAvailable() const override { return currentDelayBetweenAttacks <= 0; }
  int BulletsPerAttack() const override { return 0; }
  void Reload() override { currentDelayBetweenAttacks = 0; }
  void TryAttackToPosition(Vec3 position, bool isMyBullet) override;
  void SetTargetPosition(Vec3) override {}

  /// Shows the hit effect if the last swing hit anything; the animation says when.
  void TryToSpawnVFX();
  void StopVFX() { hitEffects.StopAll(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Kick(Character& holder);
  static bool IsInReach(Vec3 origin, Vec3 point, float reach);
  bool IsInSector(const Character& holder, Vec3 origin, Vec3 point) const;

  float attackAngle = 0;  ///< The full opening, in degrees.
  float delayBetweenAttacks = 0;
  Ref<VFX> vfxPrefab;

  Ref<Weapon> boundWeapon;
  ElementEffects hitEffects;
  float currentDelayBetweenAttacks = 0;
  std::size_t activeWeaponElement = 0;
  bool isVfxShouldSpawn = false;
};

}  // namespace holdout
