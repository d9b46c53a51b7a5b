#include "combat/weapons/shot_predictor.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

/// Where a bullet sent along y at speed 10 should go to repeat `shot` against a target 5 ahead.
Vec2 Replay(const WeaponShotPredictorInput& shot, Vec2 targetVelocity = Vec2{0}) {
  const ShortestDistancePredictor predictor;
  return predictor.GetInteractionPositionForData({{0, 0}, {0, 10}, {0, 5}, targetVelocity},
                                                 predictor.GetSerializedPredictionData(shot));
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(Distance(actual, expected), 0.001f) << actual.x << ", " << actual.y;
}

TEST(ShortestDistancePredictor, RepeatsAMissOnTheSameSideAndLeadsAHit) {
  ExpectNear(Replay({{0, 0}, {10, 0}, {8, 3}, {0, 0}}), {6, 8});
  ExpectNear(Replay({{0, 0}, {10, 0}, {8, -3}, {0, 0}}), {-6, 8});
  ExpectNear(Replay({{0, 0}, {10, 0}, {8, 0}, {0, 0}}, {6, 0}), {6, 8});
}

TEST(ShortestDistancePredictor, LeavesAHopelessShotAsItIs) {
  ExpectNear(Replay({{0, 0}, {10, 0}, {8, 0}, {0, 0}}, {0, 10}), {0, 10});
}

}  // namespace
}  // namespace holdout
