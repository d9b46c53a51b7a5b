/*
 * Checks errands, waiting, looting, fighting and hearing, mostly with bots that run their own
 * searches and are judged by the outcome. Several cases place props within easy reach and wait for
 * the result, while others switch the searching off and question one part directly. Times and
 * distances carry margins, since the bots act frame by frame.
 */
#include "bots/finders/ai_house_loot_finder.h"
#include "bots/finders/ai_place_finders.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/finders/ai_sound_indicator.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/ai_health_watcher.h"
#include "bots/tactics/tactics_bot.h"
#include "bots/waiters/waiters.h"
#include "characters/air/character_air_controller.h"
#include "combat/backpack/backpack_supply.h"
#include "engine/system/time.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {
namespace {

TEST_F(TacticsBot, AnArrivalMayGiveTheNextErrandAndALockRefusesOthers) {
  AiHandler& handler = Spawn(At(0), false);
  int arrivals = 0;
  // Runs inside the first errand's arrival callback, so setting a new target there must not be
  // undone by the clearing of the old one.
  const auto goBack = [&] {
    handler.SetTarget(
        At(-1), [&] { ++arrivals; }, handler);
  };
  handler.SetTarget(At(2), goBack, handler);
  // Locked after the first errand is set: that one goes on, while the errand to -8 is refused and
  // its failing callback must not run.
  handler.SetLockTargeting(true);
  handler.SetTarget(
      At(-8), [] { FAIL(); }, handler);

  ASSERT_TRUE(match.WaitUntil([&] { return arrivals > 0; }, 5));
  EXPECT_LT(Distance(handler.Position(), At(-1)), 0.5f);
  // Time for a second call to show itself, since one errand must report one arrival.
  match.Wait(0.2f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(TacticsBot, WaitersHoldTheBotForTheirTime) {
  AiHandler& handler = Spawn(At(0), false);
  const float start = Time::Now();
  std::vector<float> times;
  // Notes seconds since the start; the three queued actions and the window all write to the same
  // list.
  const auto note = [&] { times.push_back(Time::Now() - start); };
  auto& actions = handler.Tactic<ActionWaiter>();
  for (const float delay : {0.2f, 0.5f, 0.2f}) actions.AddToQueue(note, delay);
  actions.SetTarget(At(0));
  handler.Tactic<BushWaiter>().SetTarget(At(0), 1);
  handler.SetWindowTarget(At(0), tacticState::window, note);

  match.WaitUntil([&] { return times.size() == 4; }, 6);
  // The delays run one after another: 0.2, then 0.2 + 0.5 = 0.7, then 0.7 + 0.2 = 0.9. The fourth
  // time is the window's, at 5 seconds.
  EXPECT_THAT(times, ::testing::Pointwise(::testing::FloatNear(0.07f), {0.2f, 0.7f, 0.9f, 5.0f}));
  EXPECT_LT(Distance(handler.Position(), At(0)), 0.6f);
  EXPECT_FALSE(handler.Tactic<BushWaiter>().IsWaiting());
}

TEST_F(TacticsBot, OpensACrateAndHealsWithWhatItFinds) {
  const LootCrate& crate = match.Place<LootCrate>("loot/crates/rich", At(4));
  match.Place("loot/supplies/medkit", At(-2) + kUp * 0.5f);
  Character& bot = Spawn(At(0)).GetCharacter();
  // Half its health gone gives the bot a reason to want the medkit, and room for the rise checked
  // below.
  bot.GetCharacterHealth().ChangeHpAmount(-HealthOf(bot) / 2);
  const float wounded = HealthOf(bot);

  EXPECT_TRUE(match.WaitUntil([&] { return HealthOf(bot) > wounded; }, 15));
  EXPECT_TRUE(match.WaitUntil([&] { return crate.IsOpened(); }, 15));
}

TEST_F(TacticsBot, OpensACrateInItsOwnHouseAndThenGoesForOneOutside) {
  // The blue cottage north of the square; the second crate waits beyond its east door.
  const Vec3 cottage{8.5f, 0, 14};
  const LootCrate& inside =
      match.Place<LootCrate>("loot/crates/rich", cottage + Vec3(0.9f, 0, 2.3f));
  const LootCrate& outside = match.Place<LootCrate>("loot/crates/rich", {15, 0, 17});
  AiHandler& handler = Spawn(cottage + Vec3(1, 0, -1));
  ASSERT_NE(handler.GetCharacter().CurrentHouse(), nullptr);
  match.Wait(0.5f);
  // Both must report the same house, or the crate would not count as one in the bot's own house.
  // The wait above gives them time to register.
  ASSERT_EQ(inside.CurrentHouse(), handler.GetCharacter().CurrentHouse());

  ASSERT_TRUE(match.WaitUntil([&] { return inside.IsOpened(); }, 15));
  EXPECT_FALSE(outside.IsOpened());
  // Straight there, and not by way of the middle of the map.
  float farthest = 0;
  EXPECT_TRUE(match.WaitUntil(
      [&] {
        farthest = std::max(farthest, Distance(Flat(handler.Position()), cottage));
        return outside.IsOpened();
      },
      20));
  // The outer crate lies 6.5 by 3 units from the cottage, about 7.2 away, so 9 leaves room to go
  // round by the door but not for a long detour.
  EXPECT_LT(farthest, 9);
}

TEST_F(TacticsBot, SearchesOnceASecondWhileItsOnlyEnemyIsTooFarToChase) {
  // The player is some sixty units off, far beyond the chase.
  AiHandler& handler = Spawn(At(0));
  const auto& scheduler = *handler.GetComponent<AiTargetFinder>();
  const AiPlayerFinder& enemies = handler.GetAiPlayerFinder();
  int searches = 0;
  int takings = 0;
  float lastSearch = scheduler.NextFindTime();
  // Starts from the present state, so an enemy already taken during the spawn is not counted as a
  // new taking.
  bool hadEnemy = enemies.HasTarget();
  match.WaitUntil(
      [&] {
        // The time of the next search moves on with each search, so a change in it marks one.
        if (scheduler.NextFindTime() != lastSearch) ++searches;
        lastSearch = scheduler.NextFindTime();
        if (enemies.HasTarget() && !hadEnemy) ++takings;
        hadEnemy = enemies.HasTarget();
        // Keeps the wait going for the full 5 seconds, as it serves to count and not to meet a
        // condition.
        return false;
      },
      5);
  // One a second over 5 seconds makes 5, give or take one at the ends.
  EXPECT_LE(searches, 6);
  EXPECT_GE(searches, 4);
  // Dropped once, it is not taken again while it keeps away.
  EXPECT_LE(takings, 1);
}

TEST_F(TacticsBot, ShootsAnEnemyDeadAndStopsOnceDeadItself) {
  const Ref<Character> victim = match.AddBot(At(5));
  // Leaves the victim 30 percent of its health, to keep the fight short.
  victim->GetCharacterHealth().ChangeHpAmount(-HealthOf(*victim) * 0.7f);
  AiHandler& handler = Spawn(At(0));
  Arm(handler.GetCharacter());
  EXPECT_TRUE(match.WaitUntil([&] { return victim->IsDead(); }, 20));

  match.Kill(handler.GetCharacter());
  EXPECT_FALSE(handler.IsEnabled());
}

TEST_F(TacticsBot, AHandfulFightItOutInTheClosingZone) {
  match.player->SetIsGodMode(true);
  match.Zone().SetEnabled(true);
  std::vector<Ref<Character>> bots;
  for (const float x : {-9, -3, 3, 9}) {
    // One rifle a unit from each bot, so that all four can arm themselves early.
    match.Place("loot/weapons/m416", At(x + 1) + kUp * 0.5f);
    bots.emplace_back(Spawn(At(x)).GetCharacter());
  }
  // Bots whose bodies have been removed read as null and count as dead.
  const auto isAlive = [](const Character* bot) { return bot && !bot->IsDead(); };
  EXPECT_TRUE(match.WaitUntil([&] { return std::ranges::count_if(bots, isAlive) <= 1; }, 120));
}

TEST_F(TacticsBot, HearsOnlyThoseWhoMoveJustOutOfSight) {
  const AiHandler& listener = Spawn(At(0), false);
  const AiHandler& walker = Spawn(At(14), false);
  Character& idler = match.AddBot(At(-14));
  match.Wait(0.2f);
  // Puts the other at a set distance to the right and asks about its hit box, the part that the
  // indicator is given to judge.
  const auto hears = [&](Character& other, float distance) {
    other.ResetPosition(listener.Position() + kRight * distance);
    return listener.GetComponent<AiSoundIndicator>()->IsTarget(*other.Object().Find("HitBox"));
  };
  EXPECT_FALSE(hears(idler, 14));
  // Together with the two checks below, this brackets the band of hearing: 11.9 is too near, 14 is
  // heard and 16.1 is too far. The idler at 14 shows that distance alone is not enough.
  EXPECT_FALSE(hears(walker.GetCharacter(), 11.9f));
  EXPECT_TRUE(hears(walker.GetCharacter(), 14));
  EXPECT_FALSE(hears(walker.GetCharacter(), 16.1f));
}

TEST_F(TacticsBot, EmptiesAHouseItIsToldOfAndRemembersTheVisit) {
  const AiHandler& handler = Spawn(At(0), false);
  House& house = *Nearest(Scenes::FindAll<House>(), At(0));
  const Ref<Loot> kit = match.Place<Loot>("loot/supplies/medkit", house.Position() + kUp * 0.5f);
  match.Wait(0.2f);
  auto& houseLoot = *handler.GetComponent<AiHouseLootFinder>();
  houseLoot.SetHouse(house);
  // The search must have begun, or its end below would be met at once.
  ASSERT_TRUE(houseLoot.IsHouseLootSearching());
  EXPECT_TRUE(match.WaitUntil([&] { return !houseLoot.IsHouseLootSearching(); }, 15));
  // The kit's Ref reads as null, so it was taken from the scene before the search called itself
  // finished.
  EXPECT_FALSE(kit);

  auto& houses = *handler.GetComponent<AiHouseFinder>();
  houses.SetTarget(&house);
  // Reports the visit by hand; afterwards the finder no longer accepts this house.
  houses.OnTargetAchieved();
  EXPECT_FALSE(houses.IsTarget(&house));
}

}  // namespace

}  // namespace holdout
