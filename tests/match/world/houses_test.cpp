/*
 * Checks what houses do as characters come and go: doors swing, roofs fade, the widgets of bots
 * and the outlines of loot appear, and a house keeps its lists of contents. The door is driven
 * directly through UpdateTriggers, while the other tests put characters and loot in and out of a
 * house and wait briefly for it to notice. The player begins outside, so the hidden state is
 * checked first.
 */
#include "characters/widgets/character_screen_follower.h"
#include "combat/firing_range.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "core/rendering/silhouette_renderer.h"
#include "engine/render/assets/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "match/camera/transform_follower.h"
#include "match/world/door.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"

namespace holdout {
namespace {

constexpr Vec3 kHouse{0, 0, 10};

bool ShowsWidgets(const Character& character) {
  return character.GetCharacterScreenFollower()->Object().IsActiveSelf();
}

// Angles read from 0 to 360, so a door swung to -90 gives 270.
float Yaw(const Door& door) { return door.Object().LocalEulerAngles().y; }

TEST(Door, OpensAwayFromTheWalkerAndComesToRestExactly) {
  TestGame game(EmptyScene());
  // At this speed a step is shorter than the way to the angle just left.
  auto& door = game.Make<Door>(R"({ "position": [1, 0, 0], "components": { "Door": {} } })");
  game.Wait(0.6f);

  door.UpdateTriggers(1, true);
  // 30 degrees in 0.3 seconds is 100 a second, so the full 90 takes 0.9 and the next wait is long
  // enough.
  game.Wait(0.3f);
  EXPECT_NEAR(Yaw(door), 30, 0.1f);
  game.Wait(1);
  EXPECT_NEAR(Yaw(door), 90, 0.01f);
  // The walker passes through: it is counted on the far side before it leaves the near one. The
  // door keeps its angle as long as either side has somebody, and closes only when both counts are
  // 0.
  door.UpdateTriggers(1, false);
  door.UpdateTriggers(0, true);
  game.Wait(1);
  EXPECT_NEAR(Yaw(door), 90, 0.01f) << "An open door does not swing across";

  door.UpdateTriggers(0, false);
  game.Wait(1);
  EXPECT_EQ(Yaw(door), 0);
  // Opened from the other side, it swings the other way.
  door.UpdateTriggers(2, false);
  game.Wait(1);
  EXPECT_NEAR(Yaw(door), 270, 0.01f);
  door.UpdateTriggers(0, false);
  game.Wait(1);
  EXPECT_EQ(Yaw(door), 0);
}

TEST(RoofHider, ShowsTheInsideAndItsBotsOnlyWhileThePlayerIsIn) {
  FiringRange range;
  auto& house = range.Place<House>("world/houses/cottage_red", range.At(kHouse));
  auto& roof = *house.Object().Find("Top")->GetComponent<MeshRenderer>();
  const SceneObject& smoke = *house.Object().Find("Smoke");
  Character& bot = range.Dummy(kHouse + kRight * 2.0f);
  range.Wait(0.5f);
  EXPECT_EQ(bot.CurrentHouse(), &house);
  EXPECT_FALSE(ShowsWidgets(bot));

  range.Put(range.Player(), kHouse - kRight);
  // Half-way through the fade the roof is still there at about half its alpha, while the smoke is
  // already off. After 0.37 seconds in all, the roof is switched off too.
  range.Wait(0.17f);
  EXPECT_TRUE(ShowsWidgets(bot));
  EXPECT_NEAR(roof.SharedMaterial()->GetFloat("_Alpha"), 0.5f, 0.1f);
  EXPECT_FALSE(smoke.IsActive());
  range.Wait(0.2f);
  EXPECT_FALSE(roof.Object().IsActive());

  range.Put(range.Player(), kZero);
  range.Wait(0.4f);
  EXPECT_EQ(range.Player().CurrentHouse(), nullptr);
  EXPECT_FALSE(ShowsWidgets(bot));
  EXPECT_TRUE(roof.Object().IsActive() && smoke.IsActive());
  // The roof must go back to opaque blending and not merely to full alpha.
  EXPECT_EQ(roof.SharedMaterial()->State().blend, BlendMode::Opaque);
}

TEST(RoofHider, CountsOutOnlyThoseItCountedIn) {
  FiringRange range;
  auto& hider = range.Place<LocationTriggerHider>("world/houses/cabin", range.At(kHouse));
  TransformFollower& camera = *range.Player().GetTransformFollower();
  Character& bot = range.Dummy(kHouse);
  range.Wait(0.1f);

  // The bot went in before the camera followed it, so it was not counted. Leaving while it is
  // followed must not take the count below 0.
  camera.SetTransformToTrack(&bot.Object());
  range.Put(bot, {5, 0, 0});
  range.Wait(0.1f);
  EXPECT_EQ(hider.VisibilityDisablersCount(), 0);

  range.Put(bot, kHouse);
  range.Wait(0.1f);
  EXPECT_EQ(hider.VisibilityDisablersCount(), 1);
  // Now it was counted in but is no longer followed when it is destroyed. The count has to drop
  // all the same, and at once, without a frame in between.
  camera.SetTransformToTrack(&range.Player().Object());
  DestroyNow(bot.Object());
  EXPECT_EQ(hider.VisibilityDisablersCount(), 0);
}

TEST(RoofHider, HidesTheOutlineOfLootThatLayInsideFromTheStartUntilThePlayerIsIn) {
  FiringRange range;
  range.Place<House>("world/houses/cottage_red", range.At(kHouse));
  auto& inside = range.Place<Loot>("loot/weapons/uzi", range.At(kHouse + kRight));
  auto& outside = range.Place<Loot>("loot/weapons/uzi", range.At({-9, 0, 10}));
  const auto outlined = [](const Loot& loot) {
    return loot.GetComponent<SilhouetteRenderer>()->IsEnabled();
  };
  range.Wait(0.3f);
  EXPECT_FALSE(outlined(inside)) << "The roof hides it";
  EXPECT_TRUE(outlined(outside));

  range.Put(range.Player(), kHouse - kRight);
  range.Wait(0.1f);
  EXPECT_TRUE(outlined(inside));
  range.Put(range.Player(), kZero);
  range.Wait(0.1f);
  EXPECT_FALSE(outlined(inside));
  EXPECT_TRUE(outlined(outside));
}

TEST(House, ListsTheLootInsideAndTheCratesThatAreStillClosed) {
  FiringRange range;
  auto& house = range.Place<House>("world/houses/barn", range.At(kHouse));
  auto& opened = range.Place<LootCrate>("loot/crates/cheap", range.At(kHouse));
  auto& closed = range.Place<LootCrate>("loot/crates/cheap", range.At(kHouse + kForward * 3.0f));
  range.Place("loot/crates/cheap", range.At({9, 0, 10}));
  auto& gun = range.Place<Loot>("loot/weapons/uzi", range.At(kHouse - kForward * 3.0f));
  range.Wait(0.3f);
  EXPECT_EQ(house.Loots().size(), 1u);
  // Destroy needs a frame to take effect, unlike DestroyNow.
  Destroy(gun.Object());
  range.RunFrames();
  EXPECT_TRUE(house.Loots().empty());

  opened.Open();
  range.Wait(1);
  // The list holds the crate that was not opened; the opened one and the one outside the house are
  // both missing from it.
  EXPECT_THAT(house.GetOpenedLootCrates(), testing::ElementsAre(&closed));
  EXPECT_TRUE(house.GetRandomFloor()->Object().IsInside(house.Object()));
}

}  // namespace
}  // namespace holdout
