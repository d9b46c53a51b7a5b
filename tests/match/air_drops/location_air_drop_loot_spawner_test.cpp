#include "match/air_drops/location_air_drop_loot_spawner.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/system/random.h"
#include "engine/system/storage/data_folder.h"
#include "engine/system/storage/files.h"
#include "match/zone/kill_zone_controller.h"
#include "support/test_match.h"

namespace holdout {
namespace {

// The shipped stages, only quicker, so that a test sees the circle at every size.
constexpr std::string_view kQuickZone = R"({
  "type": "KillZoneConfig",
  "damageFrequency": 1,
  "stagesSetups": [
    { "delayBeforeNarrowing": 1, "narrowingSpeed": 12, "damage": 0 },
    { "delayBeforeNarrowing": 1, "narrowingSpeed": 12, "damage": 0 },
    { "delayBeforeNarrowing": 1, "narrowingSpeed": 12, "damage": 0 },
    { "delayBeforeNarrowing": 1, "narrowingSpeed": 12, "damage": 0 },
    { "delayBeforeNarrowing": 1, "narrowingSpeed": 12, "damage": 0 }
  ]
})";

TEST(AirDrop, EveryDropFallsInsideTheCircleShownOntoGroundThatCanBeWalked) {
  const TemporaryFolder folder;
  Files::Write(folder.Path() / "settings/match/zone.json", kQuickZone);
  TestMatch match({}, {.configure = [&folder](ApplicationConfig& config) {
                    config.contentFolders.insert(config.contentFolders.begin(), folder.Path());
                  }});
  KillZoneController& zone = match.Zone();
  zone.SetEnabled(true);
  LocationAirDropLootSpawner& spawner = *LocationAirDropLootSpawner::Instance();

  int drops = 0;
  int inside = 0;
  int onGround = 0;
  int clear = 0;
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
    }
    match.Wait(0.8f);
  }
  EXPECT_GT(drops, 300);
  EXPECT_EQ(inside, drops);
  EXPECT_EQ(onGround, drops);
  EXPECT_EQ(clear, drops);
}

}  // namespace
}  // namespace holdout
