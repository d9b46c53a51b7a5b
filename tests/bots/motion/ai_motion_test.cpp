#include "bots/motion/ai_motion.h"

#include <algorithm>

#include "bots/bot_field.h"
#include "bots/brain/ai_controller.h"
#include "bots/motion/marksmanship.h"
#include "characters/motion/character_motion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "match/location/spawn_points.h"

namespace holdout {
namespace {

class Walker : public BotField {
 protected:
  static AiMotion& Motion(const Character& bot) {
    return bot.GetComponent<AIController>()->Motion();
  }
  static float Heading(const Character& bot) {
    const Vec3 direction = bot.GetCharacterMotion().Direction();
    return std::atan2(direction.x, direction.z) * kRadToDeg;
  }
};

TEST_F(Walker, TurnsRoundAtAFullCircleASecondWhileItKeepsWalking) {
  Character& bot = match.AddBot(At(0));
  ASSERT_TRUE(Motion(bot).MoveTo(At(8)));
  match.Wait(0.5f);
  ASSERT_NEAR(Heading(bot), 90, 1);

  ASSERT_TRUE(Motion(bot).MoveTo(At(-8)));
  float fastest = 0;
  int frames = 0;
  for (float last = Heading(bot); std::abs(DeltaAngle(Heading(bot), -90)) > 1; ++frames) {
    ASSERT_LT(frames, 60) << "still heading " << Heading(bot);
    match.RunFrames(1);
    ASSERT_TRUE(bot.IsMotionInteracted());
    fastest = std::max(fastest, std::abs(DeltaAngle(last, Heading(bot))));
    last = Heading(bot);
  }
  // Six degrees a frame, so half a turn in half a second.
  EXPECT_NEAR(fastest, 6, 0.1f);
  EXPECT_NEAR(frames, 30, 2);
}

TEST_F(Walker, FacesAboutInAFifthOfASecond) {
  Character& bot = match.AddBot(At(0));
  const float behind = bot.Object().EulerAngles().y + 180;
  bot.RotateToPosition(true, bot.Position() - bot.Object().Forward() * 5.0f);
  int frames = 0;
  while (std::abs(DeltaAngle(bot.Object().EulerAngles().y, behind)) > 1) {
    ASSERT_LT(frames, 60) << "still facing " << bot.Object().EulerAngles().y;
    match.RunFrames(1);
    ++frames;
  }
  // Half a turn at 900 degrees a second, and a frame to begin: it swings round to aim far quicker
  // than it curves its walk.
  EXPECT_NEAR(frames, 13, 1);
}

TEST_F(Walker, MakesForTheNextCornerHalfAUnitShortOfThisOne) {
  // The well stands in the middle of the square, between the two.
  Character& bot = match.AddBot({4, 0, 2});
  AiMotion& motion = Motion(bot);
  ASSERT_TRUE(motion.MoveTo({-4, 0, 2}));
  const std::vector<Vec3> corners = motion.GetNavMeshAgent()->Path().corners;
  ASSERT_GE(corners.size(), 3u);

  const auto isSteeringFor = [&](Vec3 corner) {
    const Vec3 steering = motion.TargetPointerPosition();
    return steering != kZero && Angle(steering, corner - bot.Position()) < 1;
  };
  // Every turn, the last one too, where the path has only the corner ahead and its end left.
  for (std::size_t turn = 1; turn + 1 < corners.size(); ++turn) {
    float atTheTurn = -1;
    ASSERT_TRUE(match.WaitUntil(
        [&] {
          if (!isSteeringFor(corners[turn + 1])) return false;
          atTheTurn = Distance(Flat(motion.GetNavMeshAgent()->NextPosition()), Flat(corners[turn]));
          return true;
        },
        6))
        << "turn " << turn;
    EXPECT_NEAR(atTheTurn, 0.5f, 0.1f) << "turn " << turn;
  }
}

TEST_F(Walker, GoesRoundByTheDoorToAnEnemyJustOutsideTheWall) {
  // The blue cottage on the south side of the square faces north, with its front door at
  // (-9, -8.5). The enemy stands at the front wall beside a window, west of the door, where the
  // ground nearest it lies inside.
  Character& enemy = *match.player;
  match.Teleport(enemy, {-12.5f, 0, -7.9f});
  Character& bot = match.AddBot({-11, 0, -13});
  ASSERT_NE(bot.CurrentHouse(), nullptr);
  ASSERT_EQ(enemy.CurrentHouse(), nullptr);

  const auto isAtEnemy = [&] {
    Motion(bot).MoveTo(enemy.Position());
    return !bot.CurrentHouse() && Distance(Flat(bot.Position()), Flat(enemy.Position())) < 2;
  };
  EXPECT_TRUE(match.WaitUntil(isAtEnemy, 10))
      << "stuck at " << bot.Position().x << ", " << bot.Position().z << "; enemy at "
      << enemy.Position().x << ", " << enemy.Position().z;
}

TEST_F(Walker, FindsItsWayOutOfAPocketThatTheGroundDoesNotReach) {
  // In the depot's warehouse, between a crate by the north wall and the rack east of it, no ground
  // is left: the nearest lies outside the wall, and the way from there runs east along it.
  match.Place<LootCrate>("loot/crates/rich", {49.9f, 0, 1.9f});
  Character& bot = match.AddBot(kZero);
  // As if it had landed there; a bot put on the ground is put where the ground is.
  const Vec3 pocket{51.15f, 0, 2.45f};
  bot.ResetPosition(pocket);
  match.RunFrames(2);
  ASSERT_NE(bot.CurrentHouse(), nullptr);
  const Vec3 hall{45, 0, -4};
  ASSERT_TRUE(Motion(bot).MoveTo(hall));

  match.Wait(1);
  EXPECT_GT(Distance(Flat(bot.Position()), Flat(pocket)), 1) << "still pressing at the rack";
  EXPECT_TRUE(match.WaitUntil([&] { return Distance(Flat(bot.Position()), Flat(hall)) < 1; }, 6))
      << "stuck at " << bot.Position().x << ", " << bot.Position().z;
}

TEST_F(Walker, LandsClearOfTheWallOfTheShedItGlidedInto) {
  // A glider comes down through anything: here into the west wall of the harbour's first shed,
  // where a barrel outside leaves no room for a body and the nearest ground is the floor within.
  const Vec3 inTheWall{19.45f, 0, -30.25f};
  Character& bot = match.AddBot(kZero);
  const Vec3 landing = OntoOpenGround(inTheWall, 4);
  bot.ResetPosition(landing);
  match.RunFrames(2);
  const Vec3 quay{25.35f, 0, -37};
  ASSERT_TRUE(Motion(bot).MoveTo(quay));

  EXPECT_TRUE(match.WaitUntil([&] { return Distance(Flat(bot.Position()), Flat(quay)) < 1; }, 8))
      << "landed at " << landing.x << ", " << landing.z << " and stuck at " << bot.Position().x
      << ", " << bot.Position().z;
}

// The ground beside this point is a patch of mesh that no path joins; the nearest that a path
// reaches lies about two units west of it, beside the pier.
constexpr Vec3 kApart{17.5f, 0, -48};
constexpr Vec3 kNearestToApart{15.9f, 0, -48.2f};

TEST_F(Walker, GoesAsNearAsTheGroundAllowsToAPlaceThatNoPathReaches) {
  const Vec3 apart = kApart;
  const Vec3 nearest = kNearestToApart;
  Character& bot = match.AddBot(At(0));
  AiMotion& motion = Motion(bot);
  ASSERT_FALSE(motion.MoveTo(apart));
  EXPECT_FALSE(motion.IsUnderWay());

  ASSERT_TRUE(motion.MoveNear(apart));
  EXPECT_TRUE(motion.IsUnderWay());
  EXPECT_LT(Distance(Flat(motion.GetNavMeshAgent()->Path().corners.back()), Flat(nearest)), 0.5f);
  const int planned = motion.PathsPlanned();
  match.RunFrames(10);
  EXPECT_TRUE(motion.MoveNear(apart));
  EXPECT_EQ(motion.PathsPlanned(), planned) << "asked again, it keeps its way";
  EXPECT_TRUE(bot.IsMotionInteracted());

  // A goal that moves on, as the centre of the zone does, costs one plan, not a second one to
  // where the first ends.
  const Vec3 movedOn = apart + kForward * 0.5f;
  ASSERT_NE(NavMesh::CalculatePath(bot.Position(), movedOn).status, NavMeshPathStatus::Complete);
  EXPECT_TRUE(motion.MoveNear(movedOn));
  EXPECT_EQ(motion.PathsPlanned(), planned + 1);
  EXPECT_LT(Distance(Flat(motion.GetNavMeshAgent()->Path().corners.back()), Flat(nearest)), 1);
  match.RunFrames(1);
  EXPECT_TRUE(motion.MoveNear(movedOn));
  EXPECT_EQ(motion.PathsPlanned(), planned + 1);

  // Where it already stands as near as it can, there is no way to go, and the fight may walk.
  Character& there = match.AddBot(nearest);
  EXPECT_FALSE(Motion(there).MoveNear(apart));
  EXPECT_FALSE(Motion(there).IsUnderWay());
}

TEST_F(Walker, TakesUpTheWayNearAgainAfterAnotherOrder) {
  // A bot running for the zone's centre, which no path reaches, turns to fight and walks where
  // the fight sends it; running on, it heads for the centre again, not for where the fight ended.
  Character& bot = match.AddBot(At(0));
  AiMotion& motion = Motion(bot);
  ASSERT_TRUE(motion.MoveNear(kApart));
  ASSERT_TRUE(motion.MoveTo(At(4)));
  ASSERT_TRUE(
      match.WaitUntil([&] { return Distance(Flat(bot.Position()), Flat(At(4))) < 0.5f; }, 3));

  EXPECT_TRUE(motion.MoveNear(kApart));
  EXPECT_LT(Distance(Flat(motion.GetNavMeshAgent()->Path().corners.back()), Flat(kNearestToApart)),
            0.5f);
  match.Wait(1);
  EXPECT_GT(Distance(Flat(bot.Position()), Flat(At(4))), 1) << "still standing where it fought";
}

}  // namespace
}  // namespace holdout
