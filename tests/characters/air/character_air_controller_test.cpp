/*
 * Drops the arena's player from the air and checks the fall, the glide, the landing and a death on
 * the way. The flight tests steer by holding D down and run frames until a state is reached, so
 * the stick still acts at touchdown and in the first steps after it. Later checks compare against
 * positions and headings captured earlier in the same fall, so the order of waits and reads
 * matters. The turning rule is tested apart, as plain arithmetic.
 */
#include "characters/air/character_air_controller.h"

#include "characters/air/character_air_parent_transform.h"
#include "characters/arena.h"
#include "characters/health/character_health.h"
#include "gui/input/input_handlers_controller.h"
#include "match/camera/transform_follower.h"

namespace holdout {
namespace {

// Angles are in degrees and one call turns by at most 15. From -170 to 170 the short way is -20,
// so a step gives -185, written as 175. From 80 to 90 only 10 is left, so the turn stops on the
// target.
TEST(CharacterAirController, TurnsTheShortWayRound) {
  const struct {
    float current, target, expected;
  } cases[] = {{0, 90, 15},       {80, 90, 90},     {170, -170, -175}, {-170, 170, 175},
               {-100, 180, -115}, {45, -45, 30},    {100, -10, 85},    {-95, 5, -80},
               {165, -170, 180},  {-120, 100, -135}};
  for (const auto& [current, target, expected] : cases) {
    EXPECT_FLOAT_EQ(CharacterAirController::TurnTowards(current, target, 15), expected)
        << current << " to " << target;
  }
}

TEST(CharacterAirController, FallsGlidesAndLandsWithTheStickStillActing) {
  Arena arena(Arena::Start::InTheAir);
  Character& player = *arena.player;
  arena.SetKey(Key::D, true);
  arena.SetKey(Key::Q, true);  // Stops the descent, but only when debugging.

  ASSERT_TRUE(arena.WaitUntil([&] { return player.Info().IsOnPlaner(); }));
  EXPECT_NEAR(player.Position().y, 16, 0.5f);

  arena.WaitForLanding();
  const Vec3 touchdown = player.Position();
  EXPECT_GT(touchdown.x, Arena::kCenter.x + 5) << "Steered right";
  EXPECT_EQ(player.GetLocation(), Character::LocationType::Location);
  EXPECT_FALSE(player.GetTransformFollower()->InAir());

  arena.Wait(2);
  // Two seconds of walking with D still down cover 8, which is 4 a second.
  EXPECT_NEAR(player.Position().x - touchdown.x, 8, 0.5f);
  EXPECT_NEAR(player.Position().z, touchdown.z, 0.1f);
  EXPECT_EQ(player.GetGlider(), nullptr);
}

TEST(CharacterAirController, LandsUprightAndKeepsItsGlideHeadingWithoutAFlick) {
  Arena arena(Arena::Start::InTheAir);
  Character& player = *arena.player;
  const float hung = player.Object().LocalEulerAngles().y;
  arena.SetKey(Key::D, true);
  ASSERT_TRUE(arena.WaitUntil([&] { return player.Info().IsOnPlaner(); }));
  arena.Wait(1.5f);
  float gliding = 0;
  ASSERT_TRUE(arena.WaitUntil(
      [&] {
        // Returning before the write below leaves in gliding the heading of the last check made in
        // the air.
        if (player.GetLocation() == Character::LocationType::Location) return true;
        gliding = player.Object().EulerAngles().y;
        return false;
      },
      30));
  const Vec3 landed = player.Object().EulerAngles();

  EXPECT_GT(std::abs(DeltaAngle(hung, gliding)), 45) << "Steered right";
  EXPECT_LT(std::abs(DeltaAngle(gliding, landed.y)), 2);
  EXPECT_LT(std::abs(DeltaAngle(0, landed.x)) + std::abs(DeltaAngle(0, landed.z)), 0.01f);
  // Still steered right, it walks on that way without turning.
  for (int frame = 0; frame < 10; ++frame) {
    arena.RunFrames(1);
    EXPECT_LT(std::abs(DeltaAngle(gliding, player.Object().EulerAngles().y)), 2) << frame;
  }
}

TEST(CharacterAirController, DeathEndsTheFlight) {
  Arena arena(Arena::Start::InTheAir);
  Character& player = *arena.player;
  // Taken while the parent still exists, so that the Ref turning false shows that death destroyed
  // it.
  const Ref airParent(player.GetComponentInParent<CharacterAirParentTransform>());

  player.GetCharacterHealth().ChangeHpAmount(-999);
  arena.Wait(0.5f);

  EXPECT_FALSE(airParent);
  EXPECT_FALSE(arena.Controls().HasHandler(player.GetCharacterAirController()));
  EXPECT_FALSE(player.GetTransformFollower()->InAir());
  EXPECT_EQ(player.GetTransformFollower()->TransformToTrack(), &player.Object());
}

}  // namespace
}  // namespace holdout
