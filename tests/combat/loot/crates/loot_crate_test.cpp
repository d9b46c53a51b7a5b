/*
 * Plays out crates, coin spawners and air drops in a running match, and checks when they open, for
 * whom, and what they leave lying. Most tests place a template on the range, let game time pass,
 * and then read the crate, its timer disc or the loot in the scene. Loot is counted over the whole
 * scene, so only the difference between a count before the act and one after it means anything.
 */
#include "combat/loot/crates/loot_crate.h"

#include "combat/backpack/backpack_coin.h"
#include "combat/firing_range.h"
#include "combat/loot/crates/coins_limiter.h"
#include "combat/loot/pickups/loot.h"
#include "gui/widgets/ground_timer.h"
#include "match/air_drops/location_air_drop.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"

namespace holdout {
namespace {

int LootCount() { return std::ssize(Scenes::FindAll<Loot>()); }

TEST(LootCrate, EachOpenerStartsFromNothingAndNobodyOpensThroughAWall) {
  FiringRange range;
  const auto& crate = range.Place<LootCrate>("loot/crates/rich", range.At({0, 0, 8}));
  const auto& walledOff = range.Place<LootCrate>("loot/crates/rich", range.At({8, 0, 8}));
  // The dummy behind the wall is 1.3 from its crate, a distance at which the trapped crate further
  // down does open, so it is the wall that keeps this one shut.
  range.Wall({8, 0, 7.3f}, true);
  range.Dummy({8, 0, 6.7f});
  Character& first = range.Dummy({1.2f, 0, 8});
  range.Dummy({-1.2f, 0, 8});

  range.Wait(1);
  range.Kill(first);
  // The second dummy has been waiting from the start, 2.3 seconds by the first check, yet the
  // crate is still closed: the time starts over when the opener dies. The next check, 1.7 seconds
  // after the death, finds it open.
  range.Wait(1.3f);
  EXPECT_FALSE(crate.IsOpened());
  range.Wait(0.4f);
  EXPECT_TRUE(crate.IsOpened());
  EXPECT_FALSE(walledOff.IsOpened());
  const GroundTimer& timer = *crate.GetComponentInChildren<GroundTimer>(true);
  EXPECT_EQ(timer.Progress(), 1) << "It stays full";
  EXPECT_FALSE(timer.Object().IsActive()) << "but out of sight";
  const GroundTimer& unopened = *walledOff.GetComponentInChildren<GroundTimer>();
  EXPECT_EQ(unopened.Progress(), 0);
  EXPECT_TRUE(unopened.Object().IsActive());
}

TEST(LootCrate, TheDiscEmptiesWhenItsOpenerDies) {
  FiringRange range;
  const auto& crate = range.Place<LootCrate>("loot/crates/rich", range.At({0, 0, 8}));
  Character& opener = range.Dummy({1.2f, 0, 8});
  const GroundTimer& timer = *crate.GetComponentInChildren<GroundTimer>();
  // The disc must have filled visibly first, or the zero after the kill would prove nothing.
  ASSERT_TRUE(range.WaitUntil([&] { return timer.Progress() > 0.3f; }, 3));

  range.Kill(opener);
  range.RunFrames(1);
  EXPECT_EQ(timer.Progress(), 0);
  range.Wait(2);
  EXPECT_FALSE(crate.IsOpened());
  EXPECT_EQ(timer.Progress(), 0);
}

TEST(LootCrate, ThrowsItsLootOnceEvenIfItIsBrokenAfterwards) {
  FiringRange range;
  auto& crate = range.Place<LootCrate>("loot/crates/cheap", range.At({0, 0, 8}));
  const int before = LootCount();
  crate.Open();
  const int after = LootCount();
  EXPECT_GT(after, before);

  crate.GetComponent<BaseHealthController>()->Hit(100, nullptr);
  range.Wait(0.3f);
  EXPECT_EQ(LootCount(), after);
}

TEST(LootCrate, ABoobyTrapHurtsWhoeverOpensItAndStillPays) {
  FiringRange range;
  // Held in a Ref because the crate is destroyed by its own trap; the wait below ends when the Ref
  // turns empty, where a plain reference would dangle.
  const Ref<LootCrate> crate =
      range.Place<LootCrate>("loot/crates/trapped", range.At({0, 0, -1.3f}));
  const int before = LootCount();
  ASSERT_TRUE(range.WaitUntil([&] { return !crate; }, 3));
  EXPECT_GT(range.DamageTo(range.Player()), 20);
  EXPECT_GT(LootCount(), before);
}

TEST(CoinsSpawner, TheLastOneUnderTheCapReleasesAllAndTheNextNothing) {
  FiringRange range;
  const auto open = [&] {
    const int before = LootCount();
    range
        .Make<CoinsSpawner>(R"({ "position": [400, 0, 0], "components": { "CoinsSpawner": {
          "spawnLocalSpeed": 0.5, "lootChances": { "coinElementsMaxCount": 5, "coinsSpawnChance": 1,
                                                   "coinElementPrefab": "@loot/coin" } } } })")
        .Open();
    // No frame passes between the two counts, so no coin can be picked up before it is counted.
    return LootCount() - before;
  };
  // With 19 already counted, one more spawner still gets through and gives its full 5 pieces, not
  // a share cut to fit the cap. That release uses up what was left, so the next gives none.
  CoinsLimiter::Instance().AddCoins(19);
  EXPECT_EQ(open(), 5);
  EXPECT_EQ(open(), 0);

  range.Wait(1);
  EXPECT_EQ(range.Player().Info().GetBackpackCoin()->CoinsAmount(), 10);
}

TEST(AirDrop, CrushesWhoeverIsBelowAndOpensForWhoeverWaitedBeside) {
  FiringRange range;
  const Character& victim = range.Dummy({0, 0, 8});
  const Character& bystander = range.Dummy({1.5f, 0, 8});
  const auto& drop = range.Place<LocationAirDrop>("loot/crates/air_drop", range.At({0, 3, 8}));
  EXPECT_EQ(drop.GetLootCrate().CurrentState(), StuffSpawner::State::InAir);

  ASSERT_TRUE(range.WaitUntil([&] { return !drop.IsFlying(); }, 3));
  EXPECT_NEAR(drop.Position().y, 0, 0.05f);
  EXPECT_TRUE(victim.IsDead());
  EXPECT_FALSE(bystander.IsDead());
  EXPECT_TRUE(range.WaitUntil([&] { return drop.GetLootCrate().IsOpened(); }, 3));
}

TEST(IslandLoot, NothingSharesASpotAndAirDropsFindOpenGround) {
  TestMatch match;
  const auto expectApart = [](const auto& things) {
    for (std::size_t i = 0; i < things.size(); ++i) {
      // Starting j below i compares each pair once and nothing with itself.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_GT(Distance(things[i]->Position(), things[j]->Position()), 0.1f);
      }
    }
  };
  expectApart(Scenes::FindAll<LootCrate>());
  expectApart(Scenes::FindAll<Loot>());

  const LocationAirDropLootSpawner& spawner = *LocationAirDropLootSpawner::Instance();
  for (int i = 0; i < 20; ++i) {
    const std::optional<Vec3> point = spawner.GetSpawnPosition();
    ASSERT_TRUE(point);
    EXPECT_TRUE(spawner.PositionIsReachable(*point));
  }
}

}  // namespace

}  // namespace holdout
