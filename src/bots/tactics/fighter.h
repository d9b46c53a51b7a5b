#pragma once

#include "bots/tactics/tactic.h"
#include "engine/scene/layers.h"

namespace holdout {

/// Fights the enemy hand to hand, and steps aside after each blow.
class Fighter final : public TacticBase {
 public:
  static void Describe(Fields<Fighter>& fields);

  void Handle() override;
  void Reset();

  /// Only without a gun, and against a gun only from close by.
  bool ShouldFight() const;
  // The rest need an enemy.
  bool CanPunch() const;
  bool TargetTooFar() const;
  /// Whether a blow would land on something in `obstacleMask`.
  bool TargetIsVisible() const;
  /// In reach of the enemy: on this side of it or, when a blow would not land, behind it.
  Vec3 GetFightPoint();
  Vec3 GetAwadePoint();

  /// The bot wanted to run, and found nowhere to run to.
  bool FightMode() const { return fightMode; }
  void SetFightMode(bool value) { fightMode = value; }

 private:
  enum class Footwork { Closing, AboutToEvade, Evading };

  void Move();
  Vec3 AwayFromEnemy() const;
  float DistanceToEnemy() const;

  float maxFightDistance = 1;
  float preferredFightDistance = 1;
  float distanceForAnyWayFight = 5;
  LayerMask obstacleMask;
  float minAwadeDistance = 1.5f;
  float maxAwadeDistance = 4;
  float awadeAngle = 40;                ///< Degrees to either side of straight back.
  float delayTimeAfterPunch = 0.1f;     ///< Seconds.
  float checkObstacleFrequency = 0.5f;  ///< Seconds between looks.
  float loseTargetDistance = 20;
  bool awadeTactic = true;

  Footwork footwork = Footwork::Closing;
  float timeToAwade = 0;
  float nextCheckTime = 0;
  bool targetIsVisible = true;
  bool fightMode = false;
};

}  // namespace holdout
