#pragma once

#include "engine/math/math.h"

namespace holdout {

/// The component beside a weapon that carries out its attacks.
class IAttackHandler {
 public:
  virtual ~IAttackHandler() = default;

  /// The cooldown after one attack, in seconds.
  virtual float DelayBetweenAttacks() const = 0;
  virtual bool IsAttackAvailable() const = 0;
  virtual int BulletsPerAttack() const = 0;
  /// Clears the cooldown.
  virtual void Reload() = 0;
  /// `isMyBullet` picks the player's bullets over the bots'.
  virtual void TryAttackToPosition(Vec3 position, bool isMyBullet) = 0;
  /// Follows the aim without attacking.
  virtual void SetTargetPosition(Vec3 position) = 0;
};

}  // namespace holdout
