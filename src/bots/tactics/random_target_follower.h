#pragma once

#include "bots/tactics/tactic.h"

namespace holdout {

/// What a bot does with nothing to do: it spirals in towards the next circle, and roams there.
class RandomTargetFollower final : public TacticBase {
 public:
  static void Describe(Fields<RandomTargetFollower>& fields);

  void OnCreate() override;
  void Handle() override;
  /// The next `Handle` chooses afresh.
  void Reset() { nextRandomDirectionTime = -1; }
  /// Also clears the handler's arrival callback.
  void ResetCustomTarget();

  /// Without a zone, everywhere is.
  bool AtCenterOfSaveZone(Vec3 position) const;
  /// Every point counts as reachable: a walk is judged by its ground (`IsGoodPlace`), and where no
  /// whole way leads the path finder takes the bot as near as it can, which serves as well, while a
  /// real test would plan a path for each of up to twenty tries. Nothing asks it.
  static bool HasPath(Vec3 /*position*/) { return true; }

 private:
  void ChooseWalk();
  /// Brings `radius` in a little.
  Vec3 SpiralPoint(float& radius, float movingTime) const;
  bool IsGoodPlace(Vec3 point) const;

  // Seconds that one walk lasts.
  float minRandomMovingTime = 2;
  float maxRandomMovingTime = 10;
  float maxRandomDirectionAngle = 90;
  float minShiftToCenter = 1.5f;
  float maxShiftToCenter = 4.5f;
  /// Within this share of the zone's radius it roams.
  float spiralMovementRelativeRadiusOfSaveZone = 0.7f;

  float previousDirectionAngle = 0;
  float nextRandomDirectionTime = -1;
  int side = 1;  ///< Which way it spirals.
};

}  // namespace holdout
