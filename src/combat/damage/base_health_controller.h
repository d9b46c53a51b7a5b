#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Base of everything that takes damage. Attacks find it among the handlers of a collider's link.
class BaseHealthController : public BaseBehaviour {
 public:
  static void Describe(Fields<BaseHealthController>& fields);

  /// `sender` is the attacking character or a projectile's damage component. It is null for a
  /// blast that nobody answers for.
  void Hit(float damage, BaseBehaviour* sender);

  float Health() const { return health; }
  float MaxHealth() const { return maxHealth; }
  void SetMaxHealth(float value) { maxHealth = value; }
  /// A bullet bursts on it. Otherwise it takes the full damage and the bullet flies on.
  bool IsCrashingBullet() const { return isCrashingBullet; }
  bool IsDestructedByHand() const { return isDestructedByHand; }
  /// Hits still arrive, but with no damage.
  void SetIsUndestructable(bool value) { isUndestructable = value; }

 protected:
  void OnCreate() override;
  virtual void Hitted(float damage, BaseBehaviour* sender) = 0;

  float health = 0;

 private:
  bool isUndestructable = false;
  bool isCrashingBullet = true;
  bool isDestructedByHand = false;

  float maxHealth = 0;
};

}  // namespace holdout
