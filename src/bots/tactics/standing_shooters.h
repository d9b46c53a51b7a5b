#pragma once

#include "bots/tactics/tactic.h"

namespace holdout {

/// Stops the bot and has it fire blindly at whoever its sound indicator hears.
class AiSoundShooter final : public TacticBase {
 public:
  static void Describe(Fields<AiSoundShooter>& fields);

  void Handle() override;
  void Reset() { ClearTargets(); }

 private:
  float maxShotDeviation = 3;
};

/// Shoots down the fence that the obstacle finder has chosen.
class ObstacleDestroyer final : public TacticBase {
 public:
  static void Describe(Fields<ObstacleDestroyer>& fields);

  void Handle() override;

 private:
  float minumumShotDistance = 0.5f;
};

}  // namespace holdout
