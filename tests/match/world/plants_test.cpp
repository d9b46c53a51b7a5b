/*
 * Puts characters into bushes and beside plants on a firing range, and checks who can be seen and
 * which plants move. Visibility depends on who shares a patch and on fighting, whereas plants sway
 * in view and shake when something touches them.
 */
#include "combat/firing_range.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"
#include "match/world/plants/bush_set.h"
#include "match/world/plants/waving_stuff.h"

namespace holdout {
namespace {

constexpr Vec3 kPatch{0, 0, 6};

TEST(BushSet, HidesABotUntilItFightsOrThePlayerJoinsIt) {
  FiringRange range;
  range.Place("world/bush_patch_long", range.At(kPatch));
  Character& player = range.Player();
  Character& bot = range.Dummy(kPatch + kRight * 2.0f);
  range.Wait(0.1f);
  EXPECT_FALSE(bot.IsVisible());
  EXPECT_TRUE(bot.IsInLeaves());

  // Fighting shows the bot though it stays in the leaves, and it is hidden again within 6 seconds.
  bot.ToBatte();
  range.RunFrames(2);
  EXPECT_TRUE(bot.IsVisible());
  EXPECT_TRUE(range.WaitUntil([&] { return !bot.IsVisible(); }, 6));

  range.Put(player, kPatch - kRight * 2.0f);
  range.Wait(0.1f);
  EXPECT_TRUE(bot.IsVisible());
  EXPECT_TRUE(player.Info().IsVisible()) << "There is no hiding from a bot in the same patch";

  // With the bot gone the player is alone in the patch and hidden at once, with no frame in
  // between.
  DestroyNow(bot.Object());
  EXPECT_FALSE(player.Info().IsVisible());
  range.Put(player, kZero);
  range.Wait(0.1f);
  EXPECT_TRUE(player.Info().IsVisible());
  EXPECT_FALSE(player.IsInLeaves());
}

TEST(WavingStuff, SwaysInViewAndShakesForWalkersAndBullets) {
  FiringRange range;
  range.PickUp(WeaponType::Beretta);
  range.Wait(1);
  auto& fern = range.Place<WavingStuff>("world/fern", range.At({0, 0, 3}));
  // Far behind the player, so its offset must stay exactly 0: plants out of view do not sway.
  auto& unseen = range.Place<Renderer>("world/fern", range.At({0, 0, -90}));
  const auto lean = [](Renderer& plant) { return plant.OwnMaterial().GetFloat("_WaveOffset"); };
  range.Wait(0.5f);
  EXPECT_GT(lean(*fern.GetComponent<Renderer>()), 0);
  EXPECT_EQ(lean(unseen), 0);

  range.PullTrigger();
  EXPECT_TRUE(range.WaitUntil([&] { return fern.IsShaking(); }, 0.5f));
  // The shaking dies down by itself, which lets the walker's touch below be told from the
  // bullet's.
  range.Wait(0.8f);
  EXPECT_FALSE(fern.IsShaking());

  range.Put(range.Player(), {0, 0, 3});
  EXPECT_TRUE(range.WaitUntil([&] { return fern.IsShaking(); }, 0.1f));
}

TEST(WavingHealthController, ShakesItsPlantAndIsNeverHurt) {
  FiringRange range;
  auto& sapling = range.Place<BaseHealthController>("world/sapling", range.At({0, 0, 3}));
  sapling.Hit(500, nullptr);
  range.Wait(0.1f);
  // A hit of 500 leaves the health of 1 as it was and only sets off the shaking.
  EXPECT_EQ(sapling.Health(), 1);
  EXPECT_TRUE(sapling.GetComponentInChildren<WavingStuff>()->IsShaking());
  EXPECT_GT(sapling.Object().Find("Crown")->LocalScale().x, 1);
}

}  // namespace
}  // namespace holdout
