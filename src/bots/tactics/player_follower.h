#pragma once

#include "bots/tactics/tactic.h"

namespace holdout {

/// Fights the enemy with a gun: keeps its distance, shoots, reloads and dodges in between.
class PlayerFollower final : public TacticBase {
 public:
  static void Describe(Fields<PlayerFollower>& fields);

  void Handle() override;
  void Reset() { ClearTargets(); }

  float PreferredShotDistance() const { return preferredShotDistance; }
  // These three need an enemy.
  bool CanShoot() const;
  bool TargetIsVisible() const;
  bool TargetTooFar() const;

 private:
  void SitOutReload(bool isReloading);
  void Shot();
  void KeepDistance();
  void SetShotPosition();
  Vec3 Dodge(bool searchForShelter) const;
  float DistanceToEnemy() const;

  float maxShotDeviation = 1;
  float preferredShotDistance = 6;
  float shotgunMinunumShotDistance = 5;
  float scopeRunAwayDistance = 12;
  float loseTargetDistance = 20;
  float minDelayBetweenShots = 1;  ///< Seconds.
  float maxDelayBetweenShots = 1;

  float nextShotTime = 0;
};

}  // namespace holdout
