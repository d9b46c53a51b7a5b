#pragma once

#include "combat/attacks/i_attack_handler.h"
#include "core/behaviour/base_behaviour.h"
#include "engine/scene/layers.h"

namespace holdout {

class LineRenderer;
class Weapon;

/// A beam that hurts what it touches in every frame in which the trigger is held.
class PeriodicRayAttack final : public BaseBehaviour, public IAttackHandler {
 public:
  static void Describe(Fields<PeriodicRayAttack>& fields);

  float DelayBetweenAttacks() const override { return 0; }
  bool IsAttackAvailable() const override;
  int BulletsPerAttack() const override { return 0; }
  void Reload() override {}
  /// The beam goes where the holder faces, whatever the position.
  void TryAttackToPosition(Vec3 position, bool isMyBullet) override;
  void SetTargetPosition(Vec3) override {}

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  float damagePerSecond = 0;
  Ref<LineRenderer> rayLine;  ///< Its object is kept at the far end of the beam.
  LayerMask ignoreLayers;
  int maxRayDistance = 0;

  Ref<Weapon> boundWeapon;
  Ref<Collider> touched;
  bool isAttackActivated = false;
};

}  // namespace holdout
