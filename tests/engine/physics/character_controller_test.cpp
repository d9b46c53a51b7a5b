/*
 * Moves a character controller over ground, walls, steps and slopes and checks where it ends up.
 * Each Move is swept and resolved on the spot, so most tests need no frames to pass. StandAt puts
 * the walker somewhere and settles it, and Walk then steers by the grounded state left by the
 * previous move.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_scene.h"

namespace holdout {
namespace {

class Walking : public PhysicsScene {
 protected:
  // Runs after the members are initialised, so the walker is there before the ground is.
  Walking() { Ground(); }

  /// Moves as a fighter does: level while on the ground, straight down while not.
  void Walk(Vec3 step, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      mover.Move(mover.IsGrounded() ? step : Vec3(0, -0.16f, 0));
    }
  }

  void StandAt(Vec3 position) {
    mover.Object().SetPosition(position);
    // Moving by nothing pushes the walker out of any overlap and refreshes IsGrounded, which Walk
    // reads before its first step.
    mover.Move(kZero);
  }

  CharacterController& mover = *Walker(kZero).GetComponent<CharacterController>();
};

TEST_F(Walking, StaysGroundedAndLevelRightAcrossTheGround) {
  app.Step();
  StandAt({-110, 0, -90});
  for (int frame = 0; frame < 3000; ++frame) {
    mover.Move(frame % 10 == 0 ? kZero : Vec3(0.08f, 0, 0.06f));
    ASSERT_TRUE(mover.IsGrounded()) << frame;
    ASSERT_EQ(mover.Position().y, 0) << frame;
  }
  // A tenth of the 3000 frames stand still, leaving 2700 steps: -110 + 2700 * 0.08 = 106 and -90 +
  // 2700 * 0.06 = 72.
  EXPECT_TRUE(IsNear(mover.Position(), {106, 0, 72}, 0.05f));
  // Velocity is the last step over the frame time: 0.08 * 60 = 4.8.
  EXPECT_TRUE(IsNear(mover.Velocity(), {4.8f, 0, 3.6f}));
  mover.Move(kZero);
  EXPECT_EQ(mover.Velocity(), kZero);
}

TEST_F(Walking, FallsToTheGroundAndNeverBelowIt) {
  StandAt({5, 3, 5});
  EXPECT_FALSE(mover.IsGrounded());
  // One move far longer than the ground is thick must still stop on top of it.
  mover.Move({0, -50, 0});
  EXPECT_TRUE(mover.IsGrounded());
  EXPECT_TRUE(IsNear(mover.Position(), {5, 0, 5}));
  EXPECT_GE(mover.Position().y, 0);
}

TEST_F(Walking, SlidesAlongAWallOfSeveralPiecesIntoACorner) {
  for (const float x : {0.f, 2.f, 4.f, 6.f}) Box({x, 1, 1.05f}, {2, 2, 0.1f});
  Box({6.5f, 1, 0}, {1, 2, 4});
  StandAt(kZero);

  Walk({0.05f, 0, 0.05f}, 100);
  // The wall's face is at z = 1 and the radius is 0.4, hence 0.6. All of the sideways motion
  // survives, 100 * 0.05 = 5, so the seams between pieces do not catch.
  EXPECT_TRUE(IsNear(mover.Position(), {5, 0, 0.6f}, 0.02f));
  Walk({5, 0, 5}, 3);
  // The side wall's face at x = 6 stops the walker at 5.6, even with strides much longer than
  // either wall is thick.
  EXPECT_TRUE(IsNear(mover.Position(), {5.6f, 0, 0.6f}));
}

TEST_F(Walking, TakesLowStepsAndGentleSlopesOnly) {
  const struct {
    float height;
    float tilt;
    bool passes;
  } cases[] = {{0.05f, 0, true}, {0.28f, 0, true}, {0.35f, 0, false},
               {1, 0, false},    {0, 25, true},    {0, 60, false}};
  for (const auto& [height, tilt, passes] : cases) {
    SCOPED_TRACE(fmt::format("{} high, tilted by {}", height, tilt));
    // The box is 1 tall, so its centre at height - 0.5 puts the top of an untilted one at the
    // height given.
    SceneObject& obstacle = Box({0, height - 0.5f, 2}, {4, 1, tilt > 0 ? 3 : 2});
    obstacle.SetEulerAngles({-tilt, 0, 0});
    StandAt({0, 0, -1});
    // At most 140 * 0.05 = 7 forward from z = -1, enough to pass 5 and be back on level ground
    // beyond the obstacle.
    Walk({0, 0, 0.05f}, 140);
    EXPECT_EQ(mover.Position().z > 5, passes) << mover.Position().z;
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_NEAR(mover.Position().y, 0, 0.01f);
    DestroyNow(obstacle);
  }
}

TEST_F(Walking, IsPushedOutOfWhatItIsPutInto) {
  Box({10, 1, 0}, {4, 2, 4});
  StandAt({7.8f, 0, 0});
  EXPECT_TRUE(IsNear(mover.Position(), {7.6f, 0, 0}));
  StandAt({10, 0, 1.5f});
  EXPECT_TRUE(IsNear(mover.Position(), {10, 0, 2.4f}));
  StandAt({10, 0, 0});
  // Down would be shorter, 1.6 against 2 up, but the ground is in the way; sideways would take
  // 2.4.
  EXPECT_TRUE(IsNear(mover.Position(), {10, 2, 0})) << "Up, never down through the ground";

  Walker({20, 0, 0});
  StandAt({20, 0, 0});
  // Two characters in one spot part by the sum of their radii, in no particular direction but
  // level.
  EXPECT_NEAR(Distance(mover.Position(), {20, 0, 0}), 0.8f, 0.005f);
  EXPECT_EQ(mover.Position().y, 0);
}

TEST_F(Walking, IsOnlyStoppedBySolidSceneryAndCharacters) {
  // The walker's own child, a trigger, a box on a layer that does not collide and a rigid body all
  // stand in the way, and none may stop it. The other character does, at 10 - 0.8 = 9.2.
  Box({0, 1, 0}, kOne).SetParent(&mover.Object());
  Box({0, 1, 2}, kOne).GetComponent<Collider>()->SetIsTrigger(true);
  Box({0, 1, 4}, kOne).SetLayer(Layers::Find("Non-Collidable"));
  Place({0, 1, 6}, R"("BoxCollider": {}, "RigidBody": {})");
  Walker({0, 0, 10});

  mover.Move({0, 0, 20});
  EXPECT_TRUE(IsNear(mover.Position(), {0, 0, 9.2f}));

  mover.Move(Vec3(kNotANumber));
  // The bad move is reported once and leaves the position as it was, which the last check
  // confirms.
  EXPECT_THAT(app.TakeErrors(), testing::SizeIs(1));
  mover.SetEnabled(false);
  mover.Move(kRight);
  EXPECT_TRUE(IsNear(mover.Position(), {0, 0, 9.2f}));
}

}  // namespace
}  // namespace holdout
