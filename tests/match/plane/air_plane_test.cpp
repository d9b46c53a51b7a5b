/*
 * Tests the plane that brings fighters to the island. The first test draws many random routes over
 * a bare rectangle and checks their geometry. The second flies one fixed route in a match, where
 * bots leave at even distances, the player leaves on a click, and the plane vanishes after the
 * landings.
 */
#include "match/plane/air_plane.h"

#include "engine/system/screen.h"
#include "gui/map/map_hud_element.h"
#include "match/location/location.h"
#include "match/plane/air_plane_spawner.h"
#include "support/test_match.h"

namespace holdout {
namespace {

using Where = Character::LocationType;

TEST(AirPlaneSpawner, RoutesRunFromJustInsideOneEdgeToJustInsideAnother) {
  TestGame game(EmptyScene());
  auto& spawner = game.Make<AirPlaneSpawner>(
      R"({ "scale": [200, 1, 100], "components": { "AirPlaneSpawner": {} } })");
  // Distance to the nearest edge of the 200 by 100 area, whose half sizes are 100 and 50. It is
  // positive inside and negative beyond.
  const auto toEdge = [](Vec3 at) { return std::min(100 - std::abs(at.x), 50 - std::abs(at.z)); };

  for (int i = 0; i < 200; ++i) {
    const auto route = spawner.GetSpawnPosition(spawner.Object());
    EXPECT_NEAR(toEdge(route.SpawnPosition), 3, 0.001f);
    // Measures how far the heading is from the nearest right angle. Times 4, quarter turns become
    // full turns and drop out: 105 gives 420, which is 60, and divided by 4 that is 15, the limit.
    EXPECT_LE(std::abs(DeltaAngle(0, EulerAngles(route.SpawnRotation).y * 4)) / 4, 15.01f);
    EXPECT_LE(toEdge(route.TargetPosition), 3.001f);
    EXPECT_GT(toEdge(route.TargetPosition), -0.5f);
    EXPECT_EQ(route.TargetPosition.y, 10);
    // The plane flies along its own right axis, not its forward one, and must point to its target
    // within 2 degrees.
    EXPECT_LT(Angle(route.TargetPosition - route.SpawnPosition, route.SpawnRotation * kRight), 2);
  }

  // Turned by -90, the right axis points along +z. From 3 inside the south edge the route must end
  // 3 inside the north one, at z = 47.
  const Vec3 straightUpTheMiddle =
      spawner.GetTargetPoint({0, 0, -47}, Euler(0, -90, 0), {100, 0, 50});
  EXPECT_LT(Distance(straightUpTheMiddle, {0, 0, 47}), 0.01f);
}

TEST(AirPlane, DropsBotsEvenlyAndThePlayerOnRequestAndGoesOnceAllHaveLanded) {
  TestMatch match({.landed = false});
  const auto board = [&](bool isAI) -> Character& {
    return match.Room().SpawnCharacter(CharacterType::Soldier, isAI, kUp * 30.0f, &match.Map(),
                                       Where::Plane, false);
  };
  const std::vector<Ref<Character>> bots = {board(true), board(true), board(true)};
  match.player->SetLocation(Where::Plane);

  match.Map().GetAirPlaneSpawner()->Spawn({{-45, 20, 0}, kNoRotation, {45, 20, 0}});
  const Ref plane = match.Map().GetAirPlaneSpawner()->GetAirPlane();
  match.RunFrames(2);
  EXPECT_TRUE(match.Has("MapHUDElement"));

  // The route is 90 long and three bots share it, so each leaves at the end of a third: x = -15,
  // 15 and 45.
  float expectedX = -15;
  for (Character* bot : bots) {
    ASSERT_TRUE(match.WaitUntil([&] { return bot->GetLocation() == Where::Air; }));
    EXPECT_NEAR(bot->Position().x, expectedX, 1.5f);
    expectedX += 30;
  }
  // The player is not dropped along with the bots, even at the end of the route.
  EXPECT_EQ(match.player->GetLocation(), Where::Plane);

  match.Click(Vec2(Screen::Size().x / 2, 20));
  match.RunFrames(2);
  EXPECT_EQ(match.player->GetLocation(), Where::Air);
  EXPECT_FALSE(match.Has("MapHUDElement"));

  ASSERT_TRUE(match.WaitUntil([&] { return plane->AllCharactersLocatedAt(Where::Location); }));
  // A passenger who dies after landing must not keep the plane from going.
  match.Kill(*bots.front());
  EXPECT_TRUE(match.WaitUntil([&] { return !plane; }, 3));
}

}  // namespace
}  // namespace holdout
