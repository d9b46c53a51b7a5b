/*
 * Runs a kill zone through its life on short, round numbers, so that radius, position and
 * countdown can be worked out for a given moment. The zone is built from one JSON template, to
 * which a test may add children, and starts as soon as it is made; its state is read from the
 * controller, the current stage and the shader globals. The targets are drawn at random, so the
 * tests read them from the stage or repeat the draw a hundred times.
 */
#include "engine/render/device/shader.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_flare_spawner.h"
#include "support/test_game.h"

namespace holdout {
namespace {

/// The first circle is 50 wide round the origin, and two stages take it to 30 and to 10.
constexpr std::string_view kZoneTop = R"({
  "components": {
    "RectangleShape": { "size": [80, 60] },
    "KillZoneController": {
      "sourceZone": ".", "targetCenterShape": "First", "targetZoneRadius": "Last",
      "farFromZoneDistance": 5,
      "vfxAnchor": ".", "killZoneScalerPrefab": "@match/zone_wall", "vfxScalePerMeter": 1,
      "zoneConfig": { "stagesSetups": [
        { "delayBeforeNarrowing": 3, "narrowingSpeed": 5, "damage": 2 },
        { "delayBeforeNarrowing": 1, "narrowingSpeed": 20, "damage": 7 } ] } } },
  "children": {
    "First": { "components": { "CircleShape": {} } },
    "Last": { "components": { "CircleShape": { "radius": 10 } } })";

/// With more children, if need be.
std::string Zone(std::string_view children = "") {
  // The template stops inside its children, and this closes them and the root. Added children
  // therefore have to begin with a comma.
  return std::string(kZoneTop) + std::string(children) + "} }";
}

TEST(KillZone, WaitsThenNarrowsStageByStageAndStopsAtTheLastCircle) {
  TestGame game;
  game.RunFrames(2);
  // A wrong value beforehand proves that making the zone sets the centre at once.
  Shader::SetGlobalVector("_ZoneCenter", {9, 9, 9, 1});
  auto& zone = game.Make<KillZoneController>(Zone());
  int completed = 0;
  zone.OnZoneStageCompletion.Subscribe([&] { ++completed; });
  const Vec3 target = zone.CurrentZoneStage()->State().targetPosition;
  EXPECT_EQ(Shader::GlobalVector("_ZoneCenter"), Vec4(0, 0, 0, 1));

  // 2.5 of the 3 seconds of waiting are left, shown as 2.
  game.Wait(0.5f);
  EXPECT_EQ(zone.CurrentZoneStage()->CurrentRadius(), 50);
  EXPECT_EQ(zone.RemainingSeconds(), 2);
  EXPECT_EQ(zone.Damage(), 2);

  // At 4.5 seconds the circle has narrowed for 1.5 at 5 a second: 50 - 7.5 = 42.5. That is 7.5 of
  // the 20 it has to lose, so the centre is 0.375 of the way to the target. The narrowing takes 4
  // seconds and has 2.5 left, shown as -2, negative because the circle is moving. The wall's scale
  // is the diameter, 85.
  game.Wait(4);
  EXPECT_NEAR(Shader::GlobalFloat("_ZoneRadius"), 42.5f, 0.2f);
  EXPECT_LT(Distance(zone.CurrentZoneStage()->CurrentPosition(), target * 0.375f), 0.3f);
  EXPECT_EQ(zone.RemainingSeconds(), -2);
  EXPECT_NEAR(zone.Object().Find("ZoneWall")->LocalScale().x, 85, 0.4f);

  // The first stage ended at 7 seconds, so at 7.5 the second is waiting at the target, already
  // with its own damage.
  game.Wait(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(zone.CurrentZoneStage()->CurrentPosition(), target);
  EXPECT_EQ(zone.Damage(), 7);

  // The second stage narrows by 20 in one second, from 8 to 9, and nothing follows it.
  game.Wait(4);
  EXPECT_EQ(completed, 2);
  EXPECT_NEAR(zone.CurrentZoneStage()->CurrentRadius(), 10, 0.4f);
  EXPECT_EQ(zone.RemainingSeconds(), 0);

  DestroyNow(zone.Object());
  EXPECT_EQ(Shader::GlobalFloat("_ZoneRadius"), 0);
}

TEST(KillZone, TheEdgeIsOutsideAndHeightDoesNotCount) {
  TestGame game;
  game.RunFrames(2);
  auto& zone = game.Make<KillZoneController>(Zone());

  EXPECT_FALSE(zone.IsPositionInZone({50, 0, 0}));
  EXPECT_TRUE(zone.IsPositionInZone({49.9f, 40, 0}));
  // Far means more than 5 inside the edge: at 45 the distance is exactly 5 and does not count, at
  // 44 it is 6.
  EXPECT_FALSE(zone.IsPositionFarFromZone({0, 0, 45}));
  EXPECT_TRUE(zone.IsPositionFarFromZone({0, 0, 44}));

  const Vec3 target = zone.CurrentZoneStage()->State().targetPosition;
  // The safe circle is the one the stage narrows to, with a radius of 30 round the target.
  EXPECT_TRUE(zone.IsPositionInSaveZone(target + Vec3{29, 40, 0}));
  EXPECT_FALSE(zone.IsPositionInSaveZone(target + Vec3{31, 0, 0}));
}

TEST(KillZone, TellsWhereTheCircleWillBeUntilTheNextStageMovesIt) {
  TestGame game;
  game.RunFrames(2);
  auto& zone = game.Make<KillZoneController>(Zone());
  // While it waits, in the midst of the narrowing, and once the next stage waits at its target.
  for (const float ahead : {1.0f, 2.5f, 4.0f}) {
    // The waits add up, so the forecasts are for 1, 3.5 and 7.5 seconds. The last is made during
    // the narrowing and reaches past its end at 7, where it must stop at the target. The stage is
    // fetched again after the wait, since it may be another one by then.
    const KillZoneStage::Circle foreseen = zone.CurrentZoneStage()->CircleAfter(ahead);
    game.Wait(ahead);
    const KillZoneStage& stage = *zone.CurrentZoneStage();
    EXPECT_LT(Distance(foreseen.center, stage.CurrentPosition()), 0.2f) << ahead;
    EXPECT_NEAR(foreseen.radius, stage.CurrentRadius(), 0.1f) << ahead;
  }
}

TEST(KillZone, TheLastCircleAlwaysFitsIntoTheRectangle) {
  TestGame game;
  game.RunFrames(2);
  for (int draw = 0; draw < 100; ++draw) {
    auto& zone = game.Make<KillZoneController>(Zone());
    const Vec3 target = zone.CurrentZoneStage()->State().targetPosition;
    // Half the rectangle less the last radius: 40 - 10 in x and 30 - 10 in z.
    EXPECT_LE(std::abs(target.x), 30);
    EXPECT_LE(std::abs(target.z), 20);
    DestroyNow(zone.Object());
  }
}

TEST(KillZone, NoCircleNarrowsToTheWaterOrBesideIt) {
  // A tenth of the rectangle is within 6 of the pond, which is 6 across.
  TestGame game;
  game.Make(R"({ "base": "world/water_round", "position": [15, 0, 10], "scale": 6 })");
  game.RunFrames(2);
  for (int draw = 0; draw < 100; ++draw) {
    auto& zone = game.Make<KillZoneController>(Zone());
    const Vec3 target = zone.CurrentZoneStage()->State().targetPosition;
    // If the pond were ignored, about ten of the hundred draws would land too close.
    EXPECT_GT(Distance(target, Vec3(15, 0, 10)), 3 + 6) << target.x << ", " << target.z;
    DestroyNow(zone.Object());
  }
}

TEST(KillZoneFlares, RiseOnlyOnTheUnsafeGroundRoundSomebodyNearTheEdge) {
  TestGame game;
  game.RunFrames(2);
  auto& zone = game.Make<KillZoneController>(Zone(R"(,
    "Walker": { "position": [47, 0, 0] },
    "Flares": { "components": { "KillZoneFlareSpawner": {
      "killZoneController": "..", "vfxPrefab": "@effects/match/zone_flare",
      "squareSize": [4, 4], "flareSpawnFieldSize": [20, 20], "residualTimeRange": [0.1, 0.3] } } })"));
  // The checks below count on the edge staying at 50, 3 beyond the walker.
  zone.SetEnabled(false);
  SceneObject& walker = *zone.Object().Find("Walker");
  SceneObject& flares = *zone.Object().Find("Flares");
  const auto lit = [&] {
    return std::ranges::count_if(flares.Children(), &SceneObject::IsActiveSelf);
  };

  game.Wait(1);
  EXPECT_EQ(lit(), 0) << "Nobody to follow";

  flares.GetComponent<KillZoneFlareSpawner>()->SetTransformToFollow(&walker);
  int seen = 0;
  for (int frame = 0; frame < 60; ++frame) {
    game.RunFrames();
    for (const SceneObject* flare : flares.Children()) {
      if (!flare->IsActiveSelf()) continue;
      ++seen;
      EXPECT_FALSE(zone.IsPositionInZone(flare->Position())) << flare->Position().x;
      // Flares stay within half the field of 20 on either side of the walker, who is at z 0.
      EXPECT_LE(std::abs(flare->Position().z), 10);
    }
  }
  EXPECT_GT(seen, 0);

  // Well inside, where not even the squares' clocks run.
  walker.SetPosition({44, 0, 0});
  // The field still reaches x 54, beyond the edge, but at 44 the walker is 6 inside it, more than
  // the far distance of 5, so no flare may be lit.
  game.Wait(2);
  EXPECT_EQ(lit(), 0);
}

}  // namespace
}  // namespace holdout
