/*
 * Stages single bot behaviours in a small match and checks what each leaves behind: walk targets,
 * tactic states, opened crates, broken fences. Many cases spawn the bot with its searching off, so
 * that they can call the tactic or finder under test by hand and then step frames until it acts.
 * Cases that loop over rows clear away the bot and its props at the end of a row, so that the next
 * row starts afresh. A walk target of kZero stands for having none, which is why points are
 * compared with it so often.
 */
#include "bots/finders/ai_destroyable_obstacle_finder.h"
#include "bots/finders/ai_loot_crate_finder.h"
#include "bots/finders/ai_loot_finders.h"
#include "bots/finders/ai_place_finders.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/motion/ai_motion.h"
#include "bots/tactics/antistuck.h"
#include "bots/tactics/escaper.h"
#include "bots/tactics/house_camping.h"
#include "bots/tactics/random_target_follower.h"
#include "bots/tactics/tactics_bot.h"
#include "bots/tactics/zone_checker.h"
#include "bots/waiters/waiters.h"
#include "characters/character_skeleton.h"
#include "combat/damage/base_health_controller.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/air_drops/location_air_drop.h"
#include "match/location/location.h"
#include "match/plane/air_plane_spawner.h"
#include "match/world/breakables/destroyable_obstacle.h"
#include "match/world/shore.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {
namespace {

// Selection goes by type, so the weapon has to be in the backpack before it can be taken in hand.
// No step here loads it, and it ends up as the selected weapon whatever was held before.
void Empty(Character& character, WeaponType weapon) {
  character.Info().GetBackpackWeapon()->InjectWeapon(weapon, false);
  character.Info().GetBackpackWeapon()->SelectWeaponByType(weapon);
}

TEST_F(TacticsBot, StaysIdleUntilItIsSetUpAndIgnoresAnErrandToNowhere) {
  AiHandler& handler = Spawn(At(0), false);
  // What spawning would have done, bar the setting up.
  auto& idle = *Ref(Instantiate(Content::Template<Character>("bots/tactician"), At(3), kNoRotation,
                                &match.Room().CharactersRoot())
                        .GetComponent<AiHandler>());
  // Sets up the character but not its handler: TacticsSpawner::SetUp would call the handler's own
  // Initialize, and without that call IsInitialized stays false.
  idle.GetCharacter().Initialize(CharacterType::Soldier, true, Character::LocationType::Location);
  match.Wait(1);
  EXPECT_FALSE(idle.IsInitialized());
  EXPECT_LT(Distance(idle.Position(), At(3)), 0.1f);

  // A bot on the spot that zero stands for must not think itself there.
  ASSERT_TRUE(handler.IsWalkable(kZero));
  // Standing exactly on the target, the bot would arrive at once if distance alone decided. Half a
  // second with no callback shows that kZero is taken as no errand.
  match.Teleport(handler.GetCharacter(), kZero);
  int arrivals = 0;
  handler.SetTarget(
      kZero, [&] { ++arrivals; }, handler);
  match.Wait(0.5f);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(TacticsBot, FleesAwayFromTheEnemyForAWhileAndThenStandsAgain) {
  Character& enemy = match.AddBot(At(4));
  AiHandler& handler = Spawn(At(0), false);
  Arm(handler.GetCharacter(), WeaponType::M416);
  // With its searching off the bot will not look for an enemy, and the escape needs one to know
  // which way is away.
  handler.GetAiPlayerFinder().SetTarget(&enemy);
  auto& escaper = handler.Tactic<Escaper>();

  escaper.StartEscape();
  const Vec3 goal = escaper.WalkTarget();
  ASSERT_NE(goal, kZero);
  EXPECT_EQ(handler.TacticState(), tacticState::escape);
  EXPECT_TRUE(handler.LockTargeting());
  // Its speed times its time of running, away from the enemy within 30 degrees either way.
  EXPECT_NEAR(Distance(goal, handler.Position()), 3.5f * 4, 0.1f);
  EXPECT_LE(Angle(goal - handler.Position(), handler.Position() - enemy.Position()), 30.01f);

  // The run takes 4 seconds, so 4.2 leaves a small margin for the target to clear.
  ASSERT_TRUE(match.WaitUntil([&] { return escaper.WalkTarget() == kZero; }, 4.2f));
  EXPECT_FALSE(handler.LockTargeting());
  // They began 4 units apart, so the bot must have gained at least as much again.
  EXPECT_GT(Distance(handler.Position(), enemy.Position()), 8);
}

TEST_F(TacticsBot, DecidesToRunAboutHalfTheTimesItConsidersIt) {
  const AiHandler& handler = Spawn(At(0), false);
  int runs = 0;
  // Each true adds one. If the draws are even and independent, 400 of them give 200 with a
  // standard deviation of 10, so the margin of 40 is four deviations and a chance failure is very
  // rare.
  for (int i = 0; i < 400; ++i) runs += handler.Tactic<Escaper>().ShouldRun();
  EXPECT_NEAR(runs, 200, 40);
}

TEST_F(TacticsBot, AnEmptyGunIsSwappedForALoadedOne) {
  Character& enemy = match.AddBot(At(10));
  AiHandler& handler = Spawn(At(0), false);
  Character& bot = handler.GetCharacter();
  Arm(bot, WeaponType::M416);
  // Comes after the loaded rifle is given, so that the bot faces its enemy with the empty revolver
  // selected.
  Empty(bot, WeaponType::Revolver);
  handler.GetAiPlayerFinder().SetTarget(&enemy);
  EXPECT_TRUE(match.WaitUntil([&] { return InHand(bot) == WeaponType::M416; }, 1));
  // Changing guns was the whole answer: the bot did not take to flight as well.
  EXPECT_EQ(handler.Tactic<Escaper>().WalkTarget(), kZero);
}

/// A point `depth` inside the live circle's edge, on the side away from the next circle or towards.
Vec3 InsideTheEdge(const KillZoneStage& stage, float depth, bool towardsNextCircle) {
  // Points from the next circle's centre to the live one's, with height dropped. The centres must
  // lie apart, or there is no direction to normalise.
  const Vec3 away = Normalized(Flat(stage.CurrentPosition() - stage.State().targetPosition));
  const Vec3 side = towardsNextCircle ? -away : away;
  // With the live centre at x 0, the next at x 10, a radius of 50 and a depth of 5, the far side
  // gives x -45 and the near side x 45.
  return Flat(stage.CurrentPosition()) + side * (stage.CurrentRadius() - depth);
}

TEST_F(TacticsBot, RunsForTheNextCircleOnlyOnceTheZoneNarrowsNearIt) {
  // The two long waits below allow six minutes with the zone switched on, and the player has to
  // outlast them.
  match.player->SetIsGodMode(true);
  KillZoneController& zone = match.Zone();
  // Only 5 units inside the edge and on the side away from the next circle, this bot has the
  // strongest reason to run, yet it must wait for the narrowing.
  AiHandler& early = Spawn(InsideTheEdge(*zone.CurrentZoneStage(), 5, false), false);
  zone.SetEnabled(true);
  bool ranEarly = false;
  ASSERT_TRUE(match.WaitUntil(
      [&] {
        // Ends the wait before the bot is looked at, so a run that starts with the narrowing
        // itself does not count as early.
        if (zone.CurrentZoneStage()->RemainingTimeBeforeNarrowing() <= 0) return true;
        // Latched, since a run that began and ended during the wait would not show at its end.
        ranEarly = ranEarly || early.Tactic<ZoneChecker>().WalkTarget() != kZero;
        return false;
      },
      60));
  EXPECT_FALSE(ranEarly);
  DestroyNow(early.GetCharacter().Object());

  // The first circles lie out at sea, where nobody stands: let the circle close in, narrowing,
  // until its edge is ashore on both sides.
  const Shore& shore = *match.Map().GetComponentInChildren<Shore>();
  ASSERT_TRUE(match.WaitUntil(
      [&] {
        // Fetched anew at each check, because the controller's current stage can change while the
        // test waits.
        const KillZoneStage& stage = *zone.CurrentZoneStage();
        return stage.RemainingTimeBeforeNarrowing() <= 0 &&
               shore.IsAshore(InsideTheEdge(stage, 10, false)) &&
               shore.IsAshore(InsideTheEdge(stage, 10, true));
      },
      300));

  struct Case {
    float depth;
    bool towardsNextCircle;
    bool runs;
    bool inZone;
  };
  // The first two rows bracket the depth at which a bot on the far side starts to run, between
  // 11.5 and 12.5. The third has the depth of the first but lies towards the next circle, where
  // the bot already counts as in the zone and stays.
  for (const Case& row : {Case{11.5f, false, true, false}, Case{12.5f, false, false, false},
                          Case{11.5f, true, false, true}}) {
    SCOPED_TRACE(
        fmt::format("{} inside, towards the next circle: {}", row.depth, row.towardsNextCircle));
    // The circle has moved on since the last row, so the point is worked out from its present
    // centre and radius.
    AiHandler& bot =
        Spawn(InsideTheEdge(*zone.CurrentZoneStage(), row.depth, row.towardsNextCircle), false);
    // Spawn has already run three frames, time enough for the checker to have made up its mind.
    const Vec3 run = bot.Tactic<ZoneChecker>().WalkTarget();
    EXPECT_EQ(run != kZero, row.runs);
    EXPECT_EQ(bot.InZone(), row.inZone);
    if (row.runs) {
      EXPECT_EQ(bot.TacticState(), tacticState::runninngToSaveZone);
      EXPECT_TRUE(match.WaitUntil([&] { return bot.InZone(); }, 20));
      EXPECT_EQ(bot.TacticState(), tacticState::none);
    }
    DestroyNow(bot.GetCharacter().Object());
  }
}

TEST_F(TacticsBot, WandersWhereverItCanWalkWithoutAZone) {
  AiHandler& handler = Spawn(At(0), false);
  // The zone goes and the handler's pointer to it is cleared before the reset, so that the target
  // checked below is chosen with no zone to consult.
  DestroyNow(match.Zone().Object());
  handler.SetKillZoneController(nullptr);
  auto& wanderer = handler.Tactic<RandomTargetFollower>();
  wanderer.Reset();
  match.RunFrames(2);
  EXPECT_NE(wanderer.WalkTarget(), kZero);
  EXPECT_TRUE(handler.IsWalkable(wanderer.WalkTarget()));
  EXPECT_TRUE(match.WaitUntil([&] { return Distance(handler.Position(), At(0)) > 2; }, 5));
}

/// Across the road, which runs along x, and not yet routed round.
DestroyableObstacle& Across(DestroyableObstacle& fence) {
  // A quarter turn about the vertical, which sets the fence square to the road.
  fence.Object().SetRotation(Euler(0, 90, 0));
  fence.SwitchObstacle(false);
  return fence;
}

// Whether the bot shoots at a fence depends on a roll, so a single approach would prove little.
// The fixture repeats the approach until the finder takes a target.
class FencedBot : public TacticsBot {
 protected:
  /// Sends the bot along the road and into the fence, until it means to shoot it down.
  bool WalksIntoFence(AiHandler& handler, DestroyableObstacle& fence) {
    auto& finder = *handler.GetComponent<AiDestroyableObstacleFinder>();
    for (int tries = 0; tries < 8; ++tries) {
      // A roll that fails sets the fence aside, and has the bot walk round it, for a while.
      finder.Reset();
      // Switched off again on each try: after a failed roll the fence is an obstacle to
      // navigation, and the next path would bend round it instead of running into it.
      fence.SwitchObstacle(false);
      match.Teleport(handler.GetCharacter(), At(0));
      // The goal lies beyond the fence, which the tests place 3 units along, so the straight way
      // leads through it.
      handler.SetTarget(At(6), nullptr, handler);
      match.RunFrames(20);
      // Called by hand once the bot has had 20 frames to walk up, because its scheduled searching
      // is off.
      finder.Find();
      if (finder.Target()) return true;
      match.RunFrames(2);
    }
    // Eight refusals in a row are taken to mean that the bot will not shoot, which is what the
    // rows without rounds to spare expect.
    return false;
  }
};

TEST_F(FencedBot, ShootsAFenceInItsWayOnlyWithRoundsToSpare) {
  struct Case {
    std::optional<int> rounds;
    bool breaks;
  };
  // No gun, a gun with 4 rounds and a gun with 30: having a gun is not enough, since 4 rounds are
  // too few to spend on a fence.
  for (const Case& row : {Case{std::nullopt, false}, Case{4, false}, Case{30, true}}) {
    SCOPED_TRACE(row.rounds.value_or(-1));
    // Held by Ref because the fence may vanish when it breaks; the wait and the clearing up below
    // both test it for null.
    const Ref<DestroyableObstacle> fence =
        &Across(match.Place<DestroyableObstacle>("world/fence", At(3)));
    AiHandler& handler = Spawn(At(0), false);
    Character& bot = handler.GetCharacter();
    if (row.rounds) {
      Arm(bot, WeaponType::M416);
      handler.Magazine()->SetCurrentAmmoAmount(*row.rounds);
    }
    auto& finder = *handler.GetComponent<AiDestroyableObstacleFinder>();
    const bool wasTarget = WalksIntoFence(handler, *fence);
    EXPECT_EQ(wasTarget, row.breaks);
    // Those it will not break it walks round.
    EXPECT_EQ(Ref(fence->GetComponent<NavMeshObstacle>())->IsEnabled(), !row.breaks);
    if (row.breaks) {
      EXPECT_TRUE(match.WaitUntil([&] { return !fence || fence->IsDestroyed(); }, 10));
      // Gives the finder a moment to notice that its target has gone.
      match.RunFrames(2);
      EXPECT_EQ(finder.Target(), nullptr);
    }
    DestroyNow(bot.Object());
    if (fence) DestroyNow(fence->Object());
  }
}

TEST_F(FencedBot, GivesAFenceUpWhenItHasNothingLeftToShootWith) {
  auto& fence = Across(match.Place<DestroyableObstacle>("world/fence", At(3)));
  AiHandler& handler = Spawn(At(0), false);
  Character& bot = handler.GetCharacter();
  Arm(bot, WeaponType::M416);
  handler.Magazine()->SetCurrentAmmoAmount(30);
  // Without a target to begin with, finding none at the end would prove nothing.
  ASSERT_TRUE(WalksIntoFence(handler, fence));
  BackpackWeapon& weapons = *bot.Info().GetBackpackWeapon();
  // Takes away the one gun the test gave. Two frames later the target must be gone, with the fence
  // still standing.
  weapons.RemoveWeapon(*weapons.FindSlot(WeaponType::M416), true);
  match.RunFrames(2);
  EXPECT_EQ(handler.GetComponent<AiDestroyableObstacleFinder>()->Target(), nullptr);
  EXPECT_FALSE(fence.IsDestroyed());
}

TEST_F(FencedBot, GivesUpForGoodACrateThatItCannotStandBeside) {
  AiHandler& handler = Spawn(At(0), false);
  const Vec3 bot = Flat(handler.Position());
  // The crate stands 5 units to the right, nearer than the open one 7 units to the left, so a
  // search by distance comes to it first.
  auto& fenced = match.Place<LootCrate>("loot/crates/rich", bot + kRight * 5.0f);
  // Fences block both the near side and the far side.
  for (const float x : {3.85f, 6.15f}) {
    // The fences stand 1.15 units before and behind the crate's centre at 5, on the spots where
    // the bot would stop.
    Across(match.Place<DestroyableObstacle>("world/fence", bot + kRight * x));
  }
  auto& open = match.Place<LootCrate>("loot/crates/rich", bot - kRight * 7.0f);
  match.RunFrames(2);
  auto& crates = *handler.GetComponent<AiLootCrateFinder>();
  // This search ends with no target and with the fenced crate ruled out. It takes the second
  // search to settle on the open crate.
  crates.CheckTarget();
  EXPECT_FALSE(crates.HasTarget());
  EXPECT_EQ(crates.IsTarget(&fenced), nullptr);
  crates.CheckTarget();
  EXPECT_EQ(crates.Target(), &open);
}

TEST_F(TacticsBot, LeavesTheBlueCottageForAThinCrateOutsideWithOrWithoutAGun) {
  // The cottage faces north, with its front door at (-9, -8.5). Unarmed, a bot cannot shoot a
  // thin crate open; and a thin crate is a fence of its own, in the way of a bot that comes at it
  // from a corner.
  struct Case {
    Vec3 crate, bot;
    bool isArmed;
  };
  for (const auto& [at, from, isArmed] :
       {Case{{-9, 0, -5.5f}, {-10, 0, -12}, false}, Case{{-7, 0, -5.5f}, {-12, 0, -10}, false},
        Case{{-7, 0, -5.5f}, {-12, 0, -10}, true}}) {
    auto& crate = match.Place<LootCrate>("loot/crates/cheap", at);
    // Spawned with its searching on, since the bot must find the crate and its way out by itself.
    AiHandler& handler = Spawn(from);
    // A bot that started outdoors would pass without ever having to leave.
    ASSERT_NE(handler.GetCharacter().CurrentHouse(), nullptr);
    if (isArmed) Arm(handler.GetCharacter(), WeaponType::M416);
    EXPECT_TRUE(match.WaitUntil([&] { return crate.IsOpened(); }, 20))
        << (isArmed ? "armed" : "unarmed") << " for " << at.x << ", " << at.z << ", at "
        << handler.Position().x << ", " << handler.Position().z;
    Destroy(handler.GetCharacter().Object());
    Destroy(crate.Object());
    // Lets the old bot and crate go before the next row; the last two rows place their crates on
    // the same spot.
    match.RunFrames(2);
  }
}

TEST_F(TacticsBot, WaitsAtACrateThatItStopsShortOfAndOpensIt) {
  // Behind the blue cottage, the crate's own hole in the ground leaves the bot short of the point
  // beside it, and the next search sends it on to where the crate opens.
  auto& crate = match.Place<LootCrate>("loot/crates/rich", {-12.47f, 0, -16.46f});
  // About 6.5 units from the crate, so the 15 seconds cover the walk, the stop and the further
  // search. The exact spots matter, as they decide where the bot falls short.
  AiHandler& handler = Spawn({-17.97f, 0, -19.94f});
  EXPECT_TRUE(match.WaitUntil([&] { return crate.IsOpened(); }, 15))
      << "at " << handler.Position().x << ", " << handler.Position().z;
}

TEST_F(TacticsBot, FindsACampingSpotOnlyOnTheFloorOfItsHouse) {
  AiHandler& handler = Spawn(At(0), false);
  auto& camping = handler.Tactic<HouseCamping>();
  camping.SetIsCamping(true);
  // Out on the road there is no house to camp in: the search gives kZero and also switches off the
  // camping set just above.
  EXPECT_EQ(camping.FindTarget(), kZero);
  EXPECT_FALSE(camping.IsCamping());

  const House& house = *Nearest(Scenes::FindAll<House>(), At(0));
  match.Teleport(handler.GetCharacter(), house.Position());
  // The character needs some frames to register the house it now stands in, and the search for a
  // spot relies on that.
  match.RunFrames(5);
  ASSERT_EQ(handler.GetCharacter().CurrentHouse(), &house);
  const Vec3 spot = camping.FindTarget();
  ASSERT_NE(spot, kZero);
  EXPECT_TRUE(handler.TargetAtGround(spot));
  EXPECT_LT(Distance(Flat(spot), Flat(house.Position())), 6);
  match.Wait(0.5f);
  // Finding a spot does not send the bot there. Camping was switched off by the failed search
  // outdoors, so there is no walk target.
  EXPECT_EQ(camping.WalkTarget(), kZero);
}

TEST_F(TacticsBot, SuggestsANudgeOnlyToABotThatHasStoppedFarFromItsGoal) {
  for (const auto& [distance, nudged] : {std::pair{6.0f, true}, std::pair{1.5f, false}}) {
    SCOPED_TRACE(distance);
    AiHandler& handler = Spawn(At(0), false);
    handler.SetTarget(handler.Position() + kRight * distance, nullptr, handler);
    match.RunFrames(3);
    auto& motion = handler.GetCharacterMotion();
    // Stops the bot while its errand stands, which is how a stuck bot looks to the antistuck.
    motion.SetEnabled(false);
    motion.Reset();
    const auto& antistuck = *handler.GetComponent<Antistuck>();
    // Nothing after 0.9 seconds and a nudge by 1.2 puts the patience at about one second.
    match.Wait(0.9f);
    EXPECT_EQ(antistuck.PointerPosition(), kZero);
    match.Wait(0.3f);
    EXPECT_EQ(antistuck.PointerPosition() != kZero, nudged);
    EXPECT_EQ(antistuck.CurrentAttempts() > 0, nudged);

    if (nudged) {
      // Four nudges, a second each, and no more once they have not helped.
      match.Wait(4);
      // The nudges begin about a second after the stop and take four more; the check comes at 5.2
      // seconds, just after the last has ended.
      EXPECT_EQ(antistuck.CurrentAttempts(), 4);
      EXPECT_EQ(antistuck.PointerPosition(), kZero);
    }

    // Once the bot can walk again, both the pointer and the count of attempts must clear, or a
    // later halt would start with its nudges used up.
    motion.SetEnabled(true);
    match.RunFrames(3);
    EXPECT_EQ(antistuck.PointerPosition(), kZero);
    EXPECT_EQ(antistuck.CurrentAttempts(), 0);
    DestroyNow(handler.GetCharacter().Object());
  }
}

TEST_F(TacticsBot, TheFindersOfPlacesKnowWhatWouldDoButChooseNothing) {
  const AiHandler& handler = Spawn(At(0), false);
  auto& drop = match.Place<LocationAirDrop>("loot/crates/air_drop", At(4));
  auto& drops = *handler.GetComponent<AiAirdropFinder>();
  drops.CheckTarget();
  EXPECT_FALSE(drops.HasTarget());
  // The drop would do, though the search just above did not choose it: IsTarget gives back the
  // object itself when it is acceptable and null when not.
  EXPECT_EQ(drops.IsTarget(&drop), &drop);
  drops.SetTarget(&drop);
  // Achieving the target also marks the drop as done with, so the same question now gets null.
  drops.OnTargetAchieved();
  EXPECT_FALSE(drops.HasTarget());
  EXPECT_EQ(drops.IsTarget(&drop), nullptr);

  Bush* bush = Nearest(Scenes::FindAll<Bush>(), At(0));
  auto& bushes = *handler.GetComponent<AiBushFinder>();
  bushes.CheckTarget();
  EXPECT_FALSE(bushes.HasTarget());
  // The bush is turned down even when asked about directly, unlike the fresh air drop.
  EXPECT_EQ(bushes.IsTarget(bush), nullptr);
}

TEST_F(TacticsBot, TheKindFindersFetchOnlyTheirKindFromOutdoors) {
  const AiHandler& handler = Spawn(At(0), false);
  auto& bazooka = match.Place<Loot>("loot/weapons/bazooka", At(5) + kUp * 0.5f);
  auto& rifle = match.Place<Loot>("loot/weapons/m416", At(-5) + kUp * 0.5f);
  auto& ammo = match.Place<Loot>("loot/ammo", At(0, 5) + kUp * 0.5f);
  match.RunFrames(2);
  auto& rare = *handler.GetComponent<AiRareLootFinder>();
  auto& weapons = *handler.GetComponent<AiWeaponLootFinder>();
  auto& rounds = *handler.GetComponent<AiAmmoLootFinder>();
  // The finders are asked directly, so nothing has to be picked up. The bazooka counts as rare and
  // the rifle does not, while ammunition is left to its own finder.
  EXPECT_EQ(rare.IsTarget(&bazooka), &bazooka);
  EXPECT_EQ(rare.IsTarget(&rifle), nullptr);
  EXPECT_EQ(rare.IsTarget(&ammo), nullptr);
  EXPECT_EQ(weapons.IsTarget(&rifle), &rifle);
  EXPECT_EQ(weapons.IsTarget(&ammo), nullptr);
  EXPECT_EQ(rounds.IsTarget(&ammo), &ammo);
  EXPECT_EQ(rounds.IsTarget(&bazooka), nullptr);
}

TEST_F(TacticsBot, TakesAWeaponThatItPicksUpInHand) {
  // Searching stays on, for the bot has to notice the gun and fetch it unprompted.
  Character& bot = Spawn(At(0)).GetCharacter();
  match.Place("loot/weapons/uzi", bot.Position() + kRight * 2.0f + kUp * 0.5f);
  EXPECT_TRUE(match.WaitUntil([&] { return InHand(bot) == WeaponType::Uzi; }, 10));
}

TEST_F(TacticsBot, ShootsACrateOpenAndWaitsAMomentForWhatFallsOut) {
  auto& crate = match.Place<LootCrate>("loot/crates/cheap", At(4));
  AiHandler& handler = Spawn(At(0), false);
  Arm(handler.GetCharacter(), WeaponType::M416);
  auto& health = *Ref(crate.GetComponent<BaseHealthController>());
  int ends = 0;
  handler.SetAchieveCallback([&] { ++ends; });
  auto& waiter = handler.Tactic<ShootWaiter>();
  waiter.SetTarget(At(0), crate.Position() + kUp * 0.5f, &health, 10);
  ASSERT_TRUE(match.WaitUntil([&] { return health.Health() <= 0; }, 8));
  // Taken in the frame in which the crate's health ran out, as the start of the pause measured
  // below.
  const float broken = Time::Now();
  match.RunFrames(1);
  // The aim goes at once, while the waiting itself lasts about 0.8 seconds more.
  EXPECT_EQ(waiter.ShootTarget(), kZero);
  ASSERT_TRUE(match.WaitUntil([&] { return ends > 0; }, 2));
  EXPECT_NEAR(Time::Now() - broken, 0.8f, 0.1f);
  EXPECT_FALSE(waiter.IsWaiting());

  // With nothing in the magazine there is nothing to wait for.
  handler.Magazine()->SetCurrentAmmoAmount(0);
  waiter.SetTarget(At(0), At(8), &health, 10);
  match.RunFrames(2);
  // The callback is still set, so its count goes from one for the broken crate to two, within two
  // frames and without the pause.
  EXPECT_EQ(ends, 2);
}

TEST_F(TacticsBot, TurnsItsHeadToWhatItsFindersSee) {
  // Degrees to the right of where it faces, and how far its head turns. Beyond its reach of sight,
  // not at all; a bone turns about its z, which points down.
  for (const auto& [bearing, turn] :
       {std::pair{40.0f, -40.0f}, std::pair{-30.0f, 30.0f}, std::pair{120.0f, 0.0f}}) {
    SCOPED_TRACE(bearing);
    AiHandler& handler = Spawn(At(0), false);
    auto& hold = handler.Tactic<ActionWaiter>();
    // An action that does nothing, due in 20 seconds, keeps the bot on its spot. A bot that
    // wandered or turned would spoil the bearing.
    hold.AddToQueue([] {}, 20);
    hold.SetTarget(handler.Position());
    // Lets the bot settle before its facing is read.
    match.Wait(1.5f);
    const Vec3 way = AngleAxis(bearing, kUp) * handler.GetCharacter().Object().Forward();
    // Nearer than anything else.
    Loot& kit =
        match.Place<Loot>("loot/supplies/medkit", handler.Position() + way * 1.5f + kUp * 0.5f);
    match.Wait(2);
    const SceneObject& look = *Ref(handler.GetCharacter().Skeleton()->LookBone());
    // DeltaAngle brings the angle into the range from -180 to 180, so a bone at 320 degrees reads
    // as -40, the turn expected for a kit 40 degrees to the right.
    EXPECT_NEAR(DeltaAngle(0, look.LocalEulerAngles().z), turn, 8);
    DestroyNow(handler.GetCharacter().Object());
    DestroyNow(kit.Object());
  }
}

TEST_F(TacticsBot, NeitherWalksNorShootsInTheAirAndGoesAboutItsBusinessOnceDown) {
  // Someone to shoot at, so that holding fire in the air means something.
  match.AddBot(At(4));
  Character& bot = spawner.Board();
  const Vec3 high = kUp * 40.0f;
  match.Map().GetAirPlaneSpawner()->Spawn({At(-20) + high, kNoRotation, At(0) + high});
  ASSERT_TRUE(match.WaitUntil(
      [&] {
        // Tend sets up the handler once the bot has jumped, so it has to run during this wait.
        spawner.Tend();
        return bot.GetLocation() == Character::LocationType::Air;
      },
      10));
  const AiHandler& handler = *bot.GetComponent<AiHandler>();
  bool wasBusy = false;
  ASSERT_TRUE(match.WaitUntil(
      [&] {
        if (!bot.Info().InAir()) return true;
        // Latched, so that a single frame of shooting or walking on the way down is enough to
        // fail.
        wasBusy = wasBusy || bot.IsShooting() || handler.WalkTarget() != kZero;
        return false;
      },
      30));
  EXPECT_FALSE(wasBusy);
  EXPECT_TRUE(match.WaitUntil([&] { return handler.WalkTarget() != kZero; }, 2));
}

}  // namespace
}  // namespace holdout
