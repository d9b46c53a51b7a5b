/*
 * Pins down the conventions of the maths types: axis directions, the order of Euler angles,
 * results for degenerate vectors, curve evaluation and the limits of random draws.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < 1e-3f; }

TEST(Rotations, FollowTheGamesAxes) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  // Roll comes first, then pitch, then yaw.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  EXPECT_TRUE(Near(LookRotation({-2, 0, 0}) * kRight, kForward));
  // Looking straight up is parallel to the usual up vector, so that vector cannot settle the roll.
  EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
  // Opposite directions have no single axis between them, so one has to be picked.
  EXPECT_TRUE(Near(FromToRotation(kForward, -kForward) * kForward, -kForward));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Rotations, ReadBackWithinOneTurn) {
  // Angles come back from 0 up to 360, so -10 reads as 350 and -90 as 270.
  EXPECT_TRUE(Near(EulerAngles(Euler(-10, -90, 30)), {350, 270, 30}));
  // At a pitch of 90 yaw and roll turn about the same axis; the whole turn is expected in yaw,
  // with roll 0.
  EXPECT_TRUE(Near(EulerAngles(Euler(90, 40, 0)), {90, 40, 0}));
  EXPECT_TRUE(Near(EulerAngles(Euler(0, 360, 0)), kZero));
}

TEST(Vectors, ZeroHasNoDirection) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_EQ(Angle(kZero, kUp), 0);
}

TEST(Curve, FollowsItsTangentsAndIsFlatOutside) {
  const Curve straight = FromData<Curve>(DataNode::Parse("[[1, 0], [3, 4], [4, 0]]"));
  EXPECT_FLOAT_EQ(straight.Evaluate(0), 0);
  // A quarter of the way from key (1, 0) to key (3, 4) gives 4 / 4 = 1.
  EXPECT_FLOAT_EQ(straight.Evaluate(1.5f), 1);
  EXPECT_FLOAT_EQ(straight.Evaluate(3.75f), 1);
  EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);
  EXPECT_FLOAT_EQ(FromData<Curve>("easeIn").Evaluate(0.5f), 0.25f);
}

TEST(RandomStream, ExcludesTheUpperIntegerAndStaysInItsShapes) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(random.Range(-1, 2));
    EXPECT_LE(Length(random.InsideUnitCircle()), 1.0001f);
    EXPECT_NEAR(Length(random.OnUnitSphere()), 1, 1e-4);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives back its lower end.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace holdout
