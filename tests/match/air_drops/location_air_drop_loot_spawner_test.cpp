#include "match/air_drops/location_air_drop_loot_spawner.h"

#include <fmt/format.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/system/random.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "match/air_drops/location_air_drop.h"
#include "match/location/location.h"
#include "match/zone/kill_zone_controller.h"
#include "support/test_match.h"

namespace holdout {
namespace {

/// The five stages of the shipped zone, each waiting and narrowing as given, and hurting nobody.
/// Kept in `folder`.
DriverOptions WithZone(const TemporaryFolder& folder, float wait, float narrowingSpeed) {
  std::string stages;
  for (int stage = 0; stage < 5; ++stage) {
    stages +=
        fmt::format(R"({}{{ "delayBeforeNarrowing": {}, "narrowingSpeed": {}, "damage": 0 }})",
                    stage == 0 ? "" : ",", wait, narrowingSpeed);
  }
  Files::Write(
      folder.Path() / "settings/match/zone.json",
      fmt::format(R"({{ "type": "KillZoneConfig", "damageFrequency": 1, "stagesSetups": [{}] }})",
                  stages));
  return {.configure = [&folder](ApplicationConfig& config) {
    config.contentFolders.insert(config.contentFolders.begin(), folder.Path());
  }};
}

/// Out of the way of the crates.
constexpr MatchOptions kInACorner = {.dropPoint = {70, 0, 50}};

TEST(AirDrop, EveryDropFallsInsideTheCircleShownOntoGroundThatCanBeWalked) {
  const TemporaryFolder folder;
  // Quick, so that the test sees the circle at every size.
  TestMatch match({}, WithZone(folder, 1, 12));
  KillZoneController& zone = match.Zone();
  zone.SetEnabled(true);
  LocationAirDropLootSpawner& spawner = *LocationAirDropLootSpawner::Instance();

  int drops = 0;
  int inside = 0;
  int onGround = 0;
  int clear = 0;
  int onMap = 0;
  // Every stage, waiting and narrowing, and the last circle, which is too small for a crate.
  for (int moment = 0; moment < 20; ++moment) {
    const KillZoneStage& stage = *zone.CurrentZoneStage();
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random::Seed(seed + 100 * moment);
      const std::optional<Vec3> point = spawner.GetSpawnPosition();
      if (!point) continue;
      ++drops;
      inside += Distance(Flat(*point), Flat(stage.CurrentPosition())) <= stage.CurrentRadius();
      // The mesh lies a little above or below the water line; over it, the nearest point has
      // the same x and z.
      const auto ground = NavMesh::SamplePosition(Flat(*point), 1, NavMesh::kWalkable);
      onGround += ground && Distance(Flat(*ground), Flat(*point)) < 0.01f;
      clear += spawner.PositionIsReachable(*point);
      // The sea beyond the drawn map is walkable too, and the minimap cannot show a crate there.
      onMap += TestMatch::Map().IsOnMap(*point);
    }
    match.Wait(0.8f);
  }
  // Fewer as the circles shrink: a crate needs room in the circle it lands in as well.
  EXPECT_GT(drops, 200);
  EXPECT_EQ(inside, drops);
  EXPECT_EQ(onGround, drops);
  EXPECT_EQ(clear, drops);
  EXPECT_EQ(onMap, drops);
}

TEST(AirDrop, EveryCrateComesDownInsideTheCircleAsItIsAtTouchdown) {
  const TemporaryFolder folder;
  // Each stage waits for longer than a crate takes to come down, and then the circle races across
  // the island.
  TestMatch match(kInACorner, WithZone(folder, 6, 4));
  KillZoneController& zone = match.Zone();
  zone.SetEnabled(true);
  LocationAirDropLootSpawner& spawner = *LocationAirDropLootSpawner::Instance();

  std::vector<Ref<LocationAirDrop>> falling;
  int landed = 0;
  int inside = 0;
  int onMap = 0;
  // A crate every half second through all five stages, waiting and narrowing.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (frame % 30 == 0) {
      Random::Seed(frame);
      if (LocationAirDrop* crate = spawner.Spawn()) falling.emplace_back(crate);
    }
    match.RunFrames();
    std::erase_if(falling, [&](const Ref<LocationAirDrop>& crate) {
      if (crate->IsFlying()) return false;
      ++landed;
      inside += zone.IsPositionInZone(crate->Position());
      onMap += TestMatch::Map().IsOnMap(crate->Position());
      return true;
    });
  }
  EXPECT_GT(landed, 60);
  EXPECT_EQ(inside, landed);
  EXPECT_EQ(onMap, landed);
}

}  // namespace
}  // namespace holdout
