/*
 * Tries the ways by which a character or loot could end up at sea, in the pond or off the map:
 * walking, loot spots, respawning and gliding. The checks run on the map of a test match, and most
 * go through IsAshore, which asks the location first and the shore second and names the offending
 * point. Spawn points are drawn many times over, since a single draw could be lucky.
 */
#include "match/world/shore.h"

#include <fmt/core.h>

#include "characters/air/character_air_parent_transform.h"
#include "match/location/location.h"
#include "match/location/spawn_points.h"
#include "match/room/auto_characters_spawner.h"
#include "match/world/spot_collector.h"
#include "match/world/terrain_triggers.h"
#include "match/zone/kill_zone_controller.h"
#include "support/test_match.h"

namespace holdout {
namespace {

std::string Text(Vec3 point) { return fmt::format("{:.1f}, {:.1f}", point.x, point.z); }

/// Where nobody may stand: off the map, or out beyond the shallows.
testing::AssertionResult IsAshore(Vec3 point) {
  const Location& map = TestMatch::Map();
  if (!map.IsOnMap(point)) return testing::AssertionFailure() << Text(point) << " is off the map";
  if (!map.GetComponentInChildren<Shore>()->IsAshore(point)) {
    return testing::AssertionFailure() << Text(point) << " is out at sea";
  }
  return testing::AssertionSuccess();
}

TEST(Shore, AFighterWhoWalksOffABeachStopsInTheShallows) {
  TestMatch match;
  const struct {
    const char* beach;
    Vec3 sand;
    Key seaward;
  } rows[] = {{"north", {0, 0, 54}, Key::W},
              {"south", {-20, 0, -53}, Key::S},
              {"east", {73, 0, -10}, Key::D},
              {"west", {-70, 0, -17}, Key::A}};

  for (const auto& [beach, sand, seaward] : rows) {
    SCOPED_TRACE(beach);
    match.Teleport(*match.player, sand);
    match.SetKey(seaward, true);
    // Walks seaward for 900 frames and checks every tenth, so a moment beyond the shallows is
    // caught even if the fighter is pushed back later.
    for (int frame = 0; frame < 15 * 60; frame += 10) {
      match.RunFrames(10);
      ASSERT_TRUE(IsAshore(match.player->Position()));
    }
    match.SetKey(seaward, false);
    // It did reach the water, and stopped there.
    EXPECT_GT(Distance(match.player->Position(), sand), 2.5f);
    // Once the key is up the fighter must stay put, give or take 0.5, and not be carried on or
    // thrown back.
    const Vec3 stopped = match.player->Position();
    match.RunFrames(30);
    EXPECT_LT(Distance(match.player->Position(), stopped), 0.5f);
  }
}

TEST(Shore, EverySpotForLootLiesWithinIt) {
  TestMatch match;
  int spots = 0;
  for (const SpotCollector* collector : TestMatch::Map().GetComponentsInChildren<SpotCollector>()) {
    for (const SceneObject* spot : collector->Object().Children()) {
      EXPECT_TRUE(IsAshore(spot->Position())) << spot->Path();
      ++spots;
    }
  }
  // Guards against a map where no spots were found, for which the loop would pass without a check.
  EXPECT_GT(spots, 100);
}

TEST(Shore, ABotRespawnedBesideTheShoreBeginsOnTheIsland) {
  TestMatch match({.dropPoint = {0, 0, 54}});
  TestMatch::Zone().SetEnabled(true);
  match.RunFrames(2);
  const AutoCharactersSpawner& spawner = *TestMatch::Room().GetAutoCharactersSpawner();
  for (int bot = 0; bot < 60; ++bot) {
    const Vec3 point = spawner.GetSpawnedPostion(match.player.Get());
    ASSERT_TRUE(IsAshore(point)) << "bot " << bot;
    EXPECT_TRUE(IsNearWalkableGround(point)) << Text(point);
  }
}

TEST(Shore, ABotRespawnedBesideThePondBeginsOnDryGround) {
  // From the pond's shores, the ring round the screen's edge crosses the water.
  TestMatch match;
  TestMatch::Zone().SetEnabled(true);
  match.RunFrames(2);
  const AutoCharactersSpawner& spawner = *TestMatch::Room().GetAutoCharactersSpawner();
  // Three points round the pond's middle at (0.5, 38.7), each between 10 and 12 away from it.
  for (const Vec3& shore : {Vec3{0.5f, 0, 50}, Vec3{0.5f, 0, 28}, Vec3{-10, 0, 38.7f}}) {
    match.Teleport(*match.player, shore);
    match.RunFrames(2);
    for (int bot = 0; bot < 60; ++bot) {
      const Vec3 point = spawner.GetSpawnedPostion(match.player.Get());
      ASSERT_FALSE(Water::Holds(point, 0.5f)) << Text(point) << " from " << Text(shore);
    }
  }
}

TEST(Shore, ABotWithNoCandidateThatSuitsIsPutOnTheIsland) {
  TestMatch match;
  // Further out than the first circle reaches, and the same each time.
  const Vec3 farOut{10, 0, 150};
  // The first function offers the same point each time and the second turns down whatever it is
  // given, so DrawSpawnPoint has to fall back on a place of its own.
  const Vec3 point = DrawSpawnPoint([&] { return farOut; }, [](Vec3) { return false; });
  EXPECT_TRUE(IsAshore(point));
  EXPECT_TRUE(IsNearWalkableGround(point)) << Text(point);
  // On the north coast, the nearest.
  EXPECT_GT(point.z, 50) << Text(point);

  // Nor in the pond.
  const Vec3 inThePond{0.5f, 0, 38.7f};
  const Vec3 beside = DrawSpawnPoint([&] { return inThePond; }, [](Vec3) { return false; });
  EXPECT_FALSE(Water::Holds(beside, 0.5f)) << Text(beside);
  EXPECT_TRUE(IsNearWalkableGround(beside)) << Text(beside);
  // The fallback has to be close to the point that was refused, not just anywhere on dry ground.
  EXPECT_LT(Distance(beside, inThePond), 10) << Text(beside);
}

TEST(Shore, AGliderThatDriftsOutToSeaComesDownOnTheIsland) {
  TestMatch match({.landed = false});
  // The object that carries the player through the air is moved, and the player goes with it. At z
  // -95 it is some 40 beyond the southern beach, and at a height of 1.5 it is about to land.
  SceneObject& glide = match.player->GetComponentInParent<CharacterAirParentTransform>()->Object();
  glide.SetPosition({-30, 1.5f, -95});
  match.WaitForLanding();
  match.RunFrames(5);
  EXPECT_TRUE(IsAshore(match.player->Position()));
  EXPECT_LT(match.player->Position().z, -45) << "on the south coast, the nearest";
}

}  // namespace
}  // namespace holdout
