/*
 * Checks that Lob::Solve finds an angle and speed whose path meets the target, and that it keeps
 * the launcher's speed of 15 when it finds none.
 */
#include "combat/projectiles/ballistics.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

constexpr float kGravity = 9.8f;

BulletFlySettings Launcher(float lowest = 0) {
  return {.startSpeed = 15,
          .verticalMinAngle = lowest,
          .verticalMaxAngle = 60,
          .verticalDefaultAngle = 30};
}

TEST(Lob, TakesTheLowArcWhenItCanAndTheDefaultAngleOtherwise) {
  struct Case {
    const char* name;
    Vec3 target;
    float lowestAngle;
    float angle;
    float speed;
  };
  const Case cases[] = {
      {"a little higher", {0, 1, 10}, 0, 18.95f, 15},
      {"low arc below the limit", {0, 1, 10}, 25, 30, 11.70f},
      {"level", {10, 0, 0}, 0, 30, 10.64f},
      {"out of reach at this speed", {0, -1, 40}, 0, 30, 20.83f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lob lob = Lob::Solve(kZero, c.target, kGravity, Launcher(c.lowestAngle));
    EXPECT_NEAR(lob.angle, c.angle, 0.05f);
    EXPECT_NEAR(lob.speed, c.speed, 0.02f);
    EXPECT_NEAR(lob.HeightAt(Length(Flat(c.target)), kGravity), c.target.y, 0.01f);
  }
}

TEST(Lob, KeepsTheWeaponsSpeedWhenNoSpeedGetsThere) {
  // At 30 degrees the line of aim rises only 2.9 over a distance of 5, so no speed reaches a
  // height of 20.
  EXPECT_EQ(Lob::Solve(kZero, {0, 20, 5}, kGravity, Launcher()).speed, 15);
  EXPECT_EQ(Lob::Solve(kZero, kZero, kGravity, Launcher()).speed, 15);
  EXPECT_EQ(Lob::Solve(kZero, {0, 0, 5}, 0, Launcher()).speed, 15);
}

}  // namespace
}  // namespace holdout
