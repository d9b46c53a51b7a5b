#include "bots/brain/ai_controller.h"

#include <set>

#include "bots/behaviours/ai_fight_settings.h"
#include "bots/behaviours/ai_fighting_behaviour.h"
#include "bots/behaviours/ai_fly_behaviour.h"
#include "bots/behaviours/ai_looting_behaviour.h"
#include "bots/bot_field.h"
#include "bots/brain/ai_fight_rules.h"
#include "bots/motion/ai_motion.h"
#include "bots/scheme/sm_nodes.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/magazines/i_magazine_case.h"
#include "engine/system/time.h"
#include "match/location/location.h"
#include "match/world/terrain_triggers.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {
namespace {

class Bot : public BotField {
 protected:
  static AIController& Brain(const Character& bot) { return *bot.GetComponent<AIController>(); }
  static std::string StateOf(const Character& bot) {
    return Brain(bot).GetCurrentLogicNode()->Name();
  }
  static constexpr float kBeyondTheEdge = 12;
  /// An enemy that cannot die, so far beyond the zone's edge, with the player further out still.
  Character& OutInTheStorm() {
    Character& enemy = match.AddBot({-50, 0, -50});
    enemy.SetIsGodMode(true);
    Component& zone = match.Zone();
    while (match.Zone().IsPositionInZone(enemy.Position(), kBeyondTheEdge)) zone.OnUpdate();
    const Vec3 inwards =
        Normalized(Flat(match.Zone().CurrentZoneStage()->CurrentPosition() - enemy.Position()));
    match.Teleport(*match.player, enemy.Position() - inwards * 15.0f);
    return enemy;
  }
};

TEST_F(Bot, WalksRoundWhatIsInTheWayAndIgnoresPlacesOffTheMap) {
  // The well stands in the middle of the square.
  const Vec3 goal{-4, 0, 2};
  Character& bot = match.AddBot({4, 0, 2});
  AiMotion& motion = Brain(bot).Motion();
  EXPECT_TRUE(motion.MoveTo(goal + kUp * 30.0f));
  EXPECT_FALSE(motion.MoveTo({500, 0, 0}));

  match.Wait(5);
  EXPECT_LT(Distance(bot.Position(), goal), 0.5f);
  EXPECT_FALSE(bot.IsMotionInteracted());
}

TEST_F(Bot, TakesLooseLootBeforeANearerCrateAndThenOpensThat) {
  const Ref<Loot> kit = match.Place<Loot>("loot/supplies/medkit", At(-4) + kUp * 0.5f);
  const LootCrate& crate = match.Place<LootCrate>("loot/crates/cheap", At(3));
  match.AddBot(At(0), true);

  ASSERT_TRUE(match.WaitUntil([&] { return !kit; }, 4));
  EXPECT_FALSE(crate.IsOpened());
  EXPECT_TRUE(match.WaitUntil([&] { return crate.IsOpened(); }, 8));
}

TEST_F(Bot, ExploresOnlyWhereTheMapShowsGround) {
  // The first circle reaches far out over the sea, where no loot ever lies.
  const Character& bot = match.AddBot(At(0));
  const Bounds map = match.Map().MapBounds();
  int drawn = 0;
  for (int i = 0; i < 200; ++i) {
    Vec3 point = kZero;
    AILootingBehaviour::Explore(Brain(bot), point);
    if (point == kZero) continue;
    ++drawn;
    ASSERT_TRUE(point.x >= map.Min().x && point.x <= map.Max().x && point.z >= map.Min().z &&
                point.z <= map.Max().z)
        << point.x << ", " << point.z;
  }
  EXPECT_GT(drawn, 100);
}

TEST_F(Bot, ExploresOnDryGroundInTheCircleThatTheZoneNarrowsTo) {
  // Round the pond, about half of whose circle is water.
  const KillZoneStage::Circle pond{{0.5f, 0, 38.7f}, 10};
  int dry = 0;
  for (int i = 0; i < 200; ++i) {
    const std::optional<Vec3> point = AILootingBehaviour::DrawExplorationPoint(pond);
    if (!point) continue;
    ++dry;
    ASSERT_FALSE(Water::Holds(*point, 0.5f)) << point->x << ", " << point->z;
  }
  EXPECT_GT(dry, 40);

  // The first stage narrows from across the island to a smaller circle, off its middle.
  const Character& bot = match.AddBot(At(0));
  const KillZoneStage::ZoneStageState stage = match.Zone().CurrentZoneStage()->State();
  ASSERT_LT(stage.targetRadius, match.Zone().CurrentZoneStage()->CurrentRadius() * 0.85f);
  // The ground nearest a point drawn inside a house may lie a little outside.
  constexpr float kBesideTheMesh = 3;
  for (int i = 0; i < 100; ++i) {
    Vec3 point = kZero;
    AILootingBehaviour::Explore(Brain(bot), point);
    if (point == kZero) continue;
    ASSERT_LT(Distance(Flat(point), Flat(stage.targetPosition)),
              stage.targetRadius + kBesideTheMesh)
        << point.x << ", " << point.z;
  }
}

TEST_F(Bot, GivesUpLootThatCanNoLongerBeTaken) {
  Loot& wanted = match.Place<Loot>("loot/supplies/medkit", At(4) + kUp * 0.5f);
  match.Place("loot/weapons/revolver", At(-5) + kUp * 0.5f);
  Character& bot = match.AddBot(At(0), true);
  match.Wait(0.5f);
  ASSERT_GT(bot.Position().x, At(0.5f).x);

  wanted.SetLootLockState(true);
  EXPECT_TRUE(match.WaitUntil([&] { return InHand(bot) == WeaponType::Revolver; }, 5));
  match.RunFrames(2);
  EXPECT_EQ(StateOf(bot), "Fight");
}

TEST_F(Bot, TakesAimBeforeItsFirstShotAndThenHitsAStandingEnemy) {
  const Character& victim = match.AddBot(At(4));
  Character& bot = match.AddBot(At(0));
  Arm(bot);
  match.Wait(2);
  const AIFightSettings& settings = Brain(bot).FigntSettings();
  const Vec3 first = AIFightingBehaviour::GetDeviation(Brain(bot), victim, true);
  const Vec3 later = AIFightingBehaviour::GetDeviation(Brain(bot), victim, false);
  EXPECT_NEAR(std::abs(first.z), settings.maxShotDeviation, 0.02f);
  EXPECT_NEAR(std::abs(later.z), settings.minShotDeviation, 0.02f);

  const float start = Time::Now();
  Brain(bot).SetEnabled(true);
  ASSERT_TRUE(match.WaitUntil([&] { return bot.IsShooting(); }, 5));
  EXPECT_GE(Time::Now() - start, settings.firstShootDelayMin);
  const float health = HealthOf(victim);
  EXPECT_TRUE(match.WaitUntil([&] { return HealthOf(victim) < health; }, 10));
}

TEST_F(Bot, ShootsAtOneOfTwoEnemiesThatTakeTurnsAtBeingTheNearer) {
  // Each time the other came nearer, the bot turned to it and took aim anew, and never shot. They
  // keep beside it wherever it dodges.
  Character& left = match.AddBot(At(-4));
  Character& right = match.AddBot(At(4));
  Character& bot = match.AddBot(At(0), true);
  Arm(bot);
  constexpr float kTurn = 0.25f;  ///< Seconds.
  float waited = 0;
  EXPECT_TRUE(match.WaitUntil(
      [&] {
        const bool leftNearer = static_cast<int>(waited / kTurn) % 2 == 0;
        left.ResetPosition(bot.Position() - kRight * (leftNearer ? 3.8f : 4.2f));
        right.ResetPosition(bot.Position() + kRight * (leftNearer ? 4.2f : 3.8f));
        waited += Driver::kFrameTime;
        return bot.IsShooting();
      },
      5));
}

TEST_F(Bot, FightsOnWithAnEmptyMagazineOnlyWhileItCarriesRoundsForIt) {
  match.AddBot(At(4));
  Character& bot = match.AddBot(At(0), true);
  Arm(bot);
  IMagazineCase& magazine = *bot.CurrentWeapon().GetMagazineCase();
  magazine.SetIsReloadDisabled(true);
  magazine.SetCurrentAmmoAmount(0);
  BackpackAmmo& reserve = *bot.Info().GetBackpackAmmo();
  reserve.PickUpWeapon(WeaponType::Revolver, 12);
  match.RunFrames(2);
  EXPECT_EQ(StateOf(bot), "Fight");

  reserve.ConsumeAmmo(WeaponType::Revolver, reserve.GetTotalAmmoAmount(WeaponType::Revolver));
  match.RunFrames(2);
  EXPECT_EQ(StateOf(bot), "Loot");
}

TEST_F(Bot, SeesBotsWithinItsRectangleAndThePlayerOnlyFromTheScreen) {
  Character& bot = match.AddBot(At(0));
  const AIPerception& eyes = Brain(bot).Perception();
  EXPECT_TRUE(eyes.IsInVision(bot.Position() + Vec3(10.9f, 50, -7.9f)));
  EXPECT_FALSE(eyes.IsInVision(bot.Position() + Vec3(11.1f, 0, 0)));
  EXPECT_FALSE(eyes.IsInVision(bot.Position() + Vec3(0, 0, -8.1f)));

  EXPECT_FALSE(eyes.IsCharacterInVision(*match.player));
  match.Teleport(*match.player, At(3));
  match.Wait(2);
  EXPECT_TRUE(eyes.IsCharacterInVision(*match.player));
}

TEST_F(Bot, RunsFromTheEdgeOfTheZoneAndStopsThinkingOnceDead) {
  Character& bot = match.AddBot({-50, 0, -50}, true);
  match.player->SetIsGodMode(true);
  // Only the zone's clock is run on, until the edge is upon the bot.
  Component& zone = match.Zone();
  while (match.Zone().IsPositionInZone(bot.Position())) zone.OnUpdate();
  const Vec3 center = match.Zone().CurrentZoneStage()->CurrentPosition();
  const float before = Distance(bot.Position(), center);
  match.RunFrames(2);
  EXPECT_EQ(StateOf(bot), "Escape");
  ASSERT_TRUE(match.WaitUntil([&] { return StateOf(bot) == "Loot"; }, 5));
  EXPECT_LT(Distance(bot.Position(), center), before);

  match.Kill(bot);
  EXPECT_FALSE(Brain(bot).IsEnabled());
}

TEST_F(Bot, ShootsBackWhileItRunsFromTheZoneAndPlansOnePathATick) {
  Character& bot = match.AddBot({-50, 0, -50}, true);
  Arm(bot);
  Character& enemy = match.AddBot(bot.Position() + kRight * 4.0f);
  enemy.SetIsGodMode(true);
  match.player->SetIsGodMode(true);
  Component& zone = match.Zone();
  while (match.Zone().IsPositionInZone(bot.Position())) zone.OnUpdate();
  match.RunFrames(2);
  ASSERT_EQ(StateOf(bot), "Escape");

  const AiMotion& motion = Brain(bot).Motion();
  bool hasShot = false;
  for (int frame = 0; frame < 120 && StateOf(bot) == "Escape"; ++frame) {
    const int before = motion.PathsPlanned();
    match.RunFrames(1);
    ASSERT_LE(motion.PathsPlanned() - before, 1) << "in frame " << frame;
    hasShot = hasShot || bot.IsShooting();
  }
  EXPECT_TRUE(hasShot);
}

TEST_F(Bot, LootingSeesPastTheOpenSquareButNotThroughTheWell) {
  // The well stands in the middle of the square.
  const Character& bot = match.AddBot({4, 0, 2});
  for (const auto& [point, isVisible] :
       {std::pair{Vec3{4, 1, -4}, true}, std::pair{Vec3{-4, 1, 2}, false}}) {
    EXPECT_EQ(AILootingBehaviour::IsPointVisible(Brain(bot), point), isVisible)
        << point.x << ", " << point.z;
  }
}

TEST_F(Bot, ALatecomerLandsArmedAndHurtAndMakesForThePlayer) {
  const std::set<WeaponType> latecomersWeapons{
      WeaponType::Beretta, WeaponType::DualBeretta, WeaponType::Revolver, WeaponType::DualRevolver,
      WeaponType::Uzi,     WeaponType::DualUzi,     WeaponType::M416,     WeaponType::Remington_870,
      WeaponType::SCAR,    WeaponType::AWP};
  std::vector<Ref<Character>> latecomers;
  for (int bot = 0; bot < 8; ++bot) {
    Character& latecomer =
        match.Room().SpawnCharacter(CharacterType::Soldier, true, At(2 * bot), nullptr,
                                    Character::LocationType::Location, true);
    EXPECT_EQ(StateOf(latecomer), "AttackPlayer");
    latecomers.emplace_back(latecomer);
  }
  match.RunFrames(3);

  int wounded = 0;
  for (const Character* bot : latecomers) {
    ASSERT_TRUE(bot);
    EXPECT_FALSE(bot->Info().InAir());
    const float health = HealthOf(*bot);
    EXPECT_LE(health, bot->GetCharacterHealth().MaxHealth());
    EXPECT_GE(health, 0.1f * bot->GetCharacterHealth().MaxHealth() - 0.01f);
    if (health < bot->GetCharacterHealth().MaxHealth()) ++wounded;
    const auto& slots = bot->Info().GetBackpackWeapon()->WeaponsSlots();
    EXPECT_TRUE(std::ranges::any_of(slots, [&](const auto& slot) {
      return slot->GetWeapon() && latecomersWeapons.contains(slot->GetWeapon()->GetWeaponType());
    }));
  }
  EXPECT_GT(wounded, 4);
}

TEST_F(Bot, ALatecomerLeavesAPlayerInThePondBeAndTakesToLooting) {
  // Bare-handed in the water, it followed a player who waded about there, and could not shoot.
  match.player->SetIsGodMode(true);
  match.Teleport(*match.player, {0.5f, 0, 38.7f});
  ASSERT_TRUE(match.player->IsInWater());
  Character& latecomer =
      match.Room().SpawnCharacter(CharacterType::Soldier, true, {0.5f, 0, 49}, nullptr,
                                  Character::LocationType::Location, true);
  ASSERT_FALSE(latecomer.IsInWater());
  ASSERT_EQ(StateOf(latecomer), "AttackPlayer");

  EXPECT_TRUE(match.WaitUntil([&] { return StateOf(latecomer) == "Loot"; }, 2));
  match.Wait(4);
  EXPECT_FALSE(latecomer.IsInWater());

  // Out of the water, the player is made for again by the rest, as by any bot that sees it.
  match.Teleport(*match.player, latecomer.Position() + Vec3(0, 0, 4));
  ASSERT_FALSE(match.player->IsInWater());
  EXPECT_TRUE(match.WaitUntil([&] { return StateOf(latecomer) == "Fight"; }, 4));
}

TEST_F(Bot, ChasesAnEnemyOnlyAsFarAsTheZoneIsSafe) {
  Character& enemy = OutInTheStorm();
  const Vec3 inwards =
      Normalized(Flat(match.Zone().CurrentZoneStage()->CurrentPosition() - enemy.Position()));
  Character& bot = match.AddBot(enemy.Position() + inwards * (kBeyondTheEdge + 16), true);
  Arm(bot);
  const float start = Distance(bot.Position(), enemy.Position());

  float nearest = start;
  for (int frame = 0; frame < 360; ++frame) {
    match.RunFrames(1);
    // Once it has come as far as it may, the chase gets it no nearer and it gives it up.
    ASSERT_NE(StateOf(bot), "Escape") << frame;
    ASSERT_TRUE(match.Zone().IsPositionFarFromZone(bot.Position())) << frame;
    nearest = std::min(nearest, Distance(bot.Position(), enemy.Position()));
  }
  EXPECT_LT(nearest, start - 5);
}

TEST_F(Bot, GivesUpAtOnceAChaseThatWouldTakeItNoFurtherThanWhereItStands) {
  // At the edge of the zone, after an enemy out in the storm, it stood and waited.
  Character& enemy = OutInTheStorm();
  Character& bot = match.AddBot(match.Zone().CurrentZoneStage()->CurrentPosition());
  Arm(bot);
  match.Teleport(bot, Brain(bot).WellInsideZone(enemy.Position()));
  Brain(bot).SetEnabled(true);

  ASSERT_TRUE(match.WaitUntil([&] { return StateOf(bot) == "Fight"; }, 2));
  EXPECT_TRUE(match.WaitUntil([&] { return StateOf(bot) == "Loot"; }, 1));
}

TEST_F(Bot, GetsAtAnEnemyBehindAWellNearTheEdgeOfTheZone) {
  // The two stand either side of the village well, a little towards the edge, so that the shorter
  // way round leads into the band along the edge.
  const Vec3 well{0, 0, 2};
  match.player->SetIsGodMode(true);
  Component& zone = match.Zone();
  constexpr float kInside = 4;
  while (match.Zone().IsPositionInZone(well, -kInside)) zone.OnUpdate();
  const Vec3 centre = match.Zone().CurrentZoneStage()->CurrentPosition();
  const Vec3 outwards = Normalized(Flat(well - centre));
  const Vec3 aside = Cross(outwards, kUp);
  Character& enemy = match.AddBot(well - aside * 2.4f + outwards * 0.4f);
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot(well + aside * 2.4f + outwards * 0.4f, true);
  Arm(bot);

  EXPECT_TRUE(match.WaitUntil([&] { return bot.GetCharacterMotion().IsInBattle(); }, 8));
}

TEST_F(Bot, GivesUpAChaseRoundAPillarThatGetsItNowhere) {
  // The broken column east of the sun mosaic in the ruins' plaza. Two bots with sawn-offs, each
  // making for where the other stood by the shorter way round, went round it for half a minute;
  // here the enemy is kept on the far side.
  const Vec3 column{55.4f, 0, 27};
  constexpr float kOut = 1.9f;
  Character& enemy = match.AddBot(column + kRight * kOut);
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot(column - kRight * kOut, true);
  Arm(bot, WeaponType::Sawed_off);

  float roundTheColumn = 0;
  EXPECT_TRUE(match.WaitUntil(
      [&] {
        const Vec3 out = Flat(bot.Position() - column);
        if (Length(out) > 2 * kOut) return true;
        enemy.ResetPosition(column - Normalized(out) * kOut);
        enemy.WarpLocomotion();
        roundTheColumn += Driver::kFrameTime;
        EXPECT_FALSE(bot.GetCharacterMotion().IsInBattle());
        return false;
      },
      15));
  // It did go round for a while before it gave up.
  EXPECT_GT(roundTheColumn, 1);

  // Its last grenade thrown, say, it is unarmed while it still leaves the enemy be.
  bot.SetCurrentWeapon(nullptr);
  match.RunFrames(2);
  EXPECT_EQ(StateOf(bot), "Loot");
}

TEST_F(Bot, GivesUpAChaseRoundAPillarThoughTheEnemyComesNearer) {
  // The broken column east of the sun mosaic. An enemy walking up to the far side brought the
  // two nearer while the bot went round and round the column and got nowhere itself.
  const Vec3 column{55.4f, 0, 27};
  constexpr float kOut = 1.9f;
  constexpr float kFarOut = 12;
  constexpr float kApproach = 0.5f;  ///< Units a second.
  Character& enemy = match.AddBot(column + kRight * kFarOut);
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot(column - kRight * kOut, true);
  Arm(bot, WeaponType::Sawed_off);

  float roundTheColumn = 0;
  bool hasChased = false;
  EXPECT_TRUE(match.WaitUntil(
      [&] {
        hasChased = hasChased || StateOf(bot) == "Fight";
        if (hasChased && StateOf(bot) == "Loot") return true;
        const float out = std::max(kOut, kFarOut - kApproach * roundTheColumn);
        enemy.ResetPosition(column - Normalized(Flat(bot.Position() - column)) * out);
        enemy.WarpLocomotion();
        roundTheColumn += Driver::kFrameTime;
        return false;
      },
      12));
  EXPECT_GT(roundTheColumn, 1);
}

TEST_F(Bot, SwimsAcrossThePondAfterAnEnemyOnTheFarShore) {
  // Across the pond in the north of the island, further than the bot sees.
  Character& enemy = match.AddBot({-4, 0, 46});
  enemy.SetIsGodMode(true);
  // Were it to turn to loot whenever the water empties its hands, it would only ever come back.
  match.Place<Loot>("loot/supplies/medkit", Vec3{0.5f, 0.5f, 25});
  Character& bot = match.AddBot({-1, 0, 29.5f}, true);
  Arm(bot, WeaponType::SCAR);
  ASSERT_FALSE(bot.IsInWater());
  ASSERT_FALSE(enemy.IsInWater());

  bool hasSwum = false;
  EXPECT_TRUE(match.WaitUntil(
      [&] {
        hasSwum = hasSwum || bot.IsInWater();
        return bot.GetCharacterMotion().IsInBattle();
      },
      30));
  EXPECT_TRUE(hasSwum);
  // Out of the water, the hands hold again what they held before it.
  EXPECT_EQ(InHand(bot), WeaponType::SCAR);
}

TEST_F(Bot, ASwimmerOnAChaseKeepsAfterTheEnemyItChasedThoughAnotherComesNearer) {
  // A swimmer takes up no chase; one that let go of its chase for a nearer enemy looted in the
  // pond, and one that turned after each nearest enemy in turn swam to and fro.
  Character& enemy = match.AddBot({-4, 0, 47.5f});
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot({-1, 0, 29.5f}, true);
  Arm(bot, WeaponType::SCAR);
  ASSERT_TRUE(match.WaitUntil([&] { return bot.IsInWater(); }, 10));
  Character& nearer = match.AddBot(bot.Position() + Vec3(0, 0, -6));
  nearer.SetIsGodMode(true);
  ASSERT_FALSE(nearer.IsInWater());

  EXPECT_TRUE(match.WaitUntil(
      [&] {
        EXPECT_EQ(StateOf(bot), "Fight");
        return bot.GetCharacterMotion().IsInBattle();
      },
      30));
  // Out on the far shore, beside the enemy that it chased.
  EXPECT_LT(Distance(Flat(bot.Position()), Flat(enemy.Position())), 6);
}

TEST_F(Bot, DodgesAboutAtThePondsEdgeWithoutSteppingIn) {
  // A step into the water ends its shooting, and it turned to its looting and back.
  Character& enemy = match.AddBot({-3.5f, 0, 52});
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot({-3.6f, 0, 45.6f}, true);
  Arm(bot, WeaponType::SCAR);
  ASSERT_FALSE(bot.IsInWater());

  ASSERT_TRUE(match.WaitUntil([&] { return bot.GetCharacterMotion().IsInBattle(); }, 3));
  for (int frame = 0; frame < 3600; ++frame) {
    match.RunFrames(1);
    ASSERT_FALSE(bot.IsInWater()) << frame;
  }
  EXPECT_EQ(StateOf(bot), "Fight");
}

struct Dodging {
  const char* name;
  Vec3 enemy;
  Vec3 bot;
  WeaponType weapon;
  float stepsAway;  ///< Units a second, along the road.
};

class DodgesAbout : public Bot, public ::testing::WithParamInterface<Dodging> {};

TEST_P(DodgesAbout, KeepingItsEnemyWithinReachAndInSight) {
  // In town, a dodge out of reach or round a corner ended its shooting before the first shot,
  // and it turned to chasing or looting and back, and got nowhere.
  const Dodging& dodging = GetParam();
  Character& enemy = match.AddBot(dodging.enemy);
  enemy.SetIsGodMode(true);
  Character& bot = match.AddBot(dodging.bot, true);
  Arm(bot, dodging.weapon);
  const AIFightRules rules(Brain(bot));
  ASSERT_TRUE(rules.CanShoot(enemy));

  bool hasFought = false;
  for (int frame = 0; frame < 1200; ++frame) {
    enemy.ResetPosition(enemy.Position() + kRight * dodging.stepsAway * Driver::kFrameTime);
    enemy.WarpLocomotion();
    match.RunFrames(1);
    ASSERT_TRUE(rules.CanShoot(enemy)) << frame;
    hasFought = hasFought || bot.GetCharacterMotion().IsInBattle();
  }
  EXPECT_TRUE(hasFought);
}

INSTANTIATE_TEST_SUITE_P(
    Bot, DodgesAbout,
    ::testing::Values(
        Dodging{"OnTheOpenRoad", {22, 0, 2}, {18, 0, 2}, WeaponType::Sawed_off, 0},
        // West of the village well, which a dodge to the east puts between them.
        Dodging{"BesideTheWell", {-2.4f, 0, 2}, {-2.4f, 0, -1.2f}, WeaponType::Sawed_off, 0},
        // Any dodge would take it out of a bat's reach: it keeps up instead.
        Dodging{"WithABatAsTheEnemyStepsAway", {19.6f, 0, 2}, {18, 0, 2}, WeaponType::Batt, 0.5f}),
    [](const auto& info) { return info.param.name; });

TEST_F(Bot, LeavesASwimmerBeUntilItCanShootIt) {
  // From the north shore of the pond, further than the bot sees: were it to follow the swimmer
  // in, it would turn to its looting at each step into the water and back at each step out.
  Character& swimmer = match.AddBot(At(0));
  swimmer.SetIsGodMode(true);
  match.Teleport(swimmer, {3, 0, 34});
  ASSERT_TRUE(swimmer.IsInWater());
  const Ref<Loot> kit = match.Place<Loot>("loot/supplies/medkit", Vec3{-6.3f, 0.5f, 50});
  Character& bot = match.AddBot({-4, 0, 45.6f}, true);
  Arm(bot, WeaponType::SCAR);
  ASSERT_FALSE(bot.IsInWater());

  EXPECT_TRUE(match.WaitUntil([&] { return !kit; }, 8));
  EXPECT_FALSE(bot.GetCharacterMotion().IsInBattle());
  // Within sight, it shoots.
  match.Teleport(swimmer, bot.Position() + Vec3(3, 0, -6));
  ASSERT_TRUE(swimmer.IsInWater());
  EXPECT_TRUE(match.WaitUntil([&] { return bot.GetCharacterMotion().IsInBattle(); }, 6));
}

TEST_F(Bot, LeavesLootInThePondAndTakesWhatLiesAshore) {
  // Loot in the middle of the pond drew one bot after another in from the shore, each to turn
  // about once another had taken it.
  const Ref<Loot> inThePond = match.Place<Loot>("loot/supplies/medkit", Vec3{-2.5f, 0.5f, 43});
  const Ref<Loot> ashore = match.Place<Loot>("loot/supplies/medkit", Vec3{-6.3f, 0.5f, 50});
  ASSERT_TRUE(Water::Holds(inThePond->Position()));
  ASSERT_FALSE(Water::Holds(ashore->Position()));
  Character& bot = match.AddBot({-4, 0, 45.6f}, true);

  EXPECT_TRUE(match.WaitUntil(
      [&] {
        EXPECT_FALSE(bot.IsInWater());
        return !ashore;
      },
      8));
  match.Wait(3);
  EXPECT_TRUE(inThePond);
  EXPECT_FALSE(bot.IsInWater());
}

TEST_F(Bot, DrawsNoWeaponFromItsBackpackWhileItSwims) {
  // The water empties the hands; a weapon drawn there would show in them, and be put away again on
  // leaving it.
  Character& bot = match.AddBot(At(0));
  bot.Info().GetBackpackWeapon()->InjectWeapon(WeaponType::SCAR, true);
  bot.SetCurrentWeapon(nullptr);
  match.Teleport(bot, {3, 0, 34});
  ASSERT_TRUE(bot.IsInWater());
  Brain(bot).SetEnabled(true);
  match.Wait(1);
  EXPECT_EQ(InHand(bot), WeaponType::None);

  match.Teleport(bot, At(0));
  ASSERT_FALSE(bot.IsInWater());
  match.Wait(1);
  EXPECT_EQ(InHand(bot), WeaponType::SCAR);
}

TEST_F(Bot, ASwimmerBetweenAnEnemyAndLootTakesTheLootWithoutTurningBack) {
  // In the pond, a bot turned after an enemy ashore, gave it up as it ran off faster than the bot
  // swam, turned for the loot, turned after the next, and swam to and fro.
  Character& bot = match.AddBot(At(0));
  Arm(bot, WeaponType::SCAR);
  match.Teleport(bot, {-3, 0, 37});
  ASSERT_TRUE(bot.IsInWater());
  Character& enemy = match.AddBot(At(0, 10));
  // On the west bank.
  const Ref<Loot> kit = match.Place<Loot>("loot/supplies/medkit", Vec3{-7.5f, 0.5f, 37});
  ASSERT_FALSE(Water::Holds(kit->Position()));
  Brain(bot).SetEnabled(true);

  EXPECT_TRUE(match.WaitUntil(
      [&] {
        // Ashore to the south, out of sight, and always as far.
        enemy.ResetPosition(bot.Position() + Vec3(0, 0, -18));
        enemy.WarpLocomotion();
        EXPECT_NE(StateOf(bot), "Fight");
        return !kit;
      },
      8));
}

TEST_F(Bot, TwoThatMeetInThePondDoNotPressAgainstEachOther) {
  // Neither can shoot from the water, and each made for where the other swam.
  std::vector<std::pair<Ref<Character>, Vec3>> pair;
  for (const Vec3& start : {Vec3{2.7f, 0, 38.4f}, Vec3{1.2f, 0, 37.8f}}) {
    Character& bot = match.AddBot(At(0));
    bot.SetIsGodMode(true);
    Arm(bot, WeaponType::SCAR);
    match.Teleport(bot, start);
    ASSERT_TRUE(bot.IsInWater());
    pair.emplace_back(bot, start);
  }
  for (const auto& [bot, start] : pair) Brain(*bot).SetEnabled(true);

  match.Wait(3);
  for (const auto& [bot, start] : pair) {
    EXPECT_GT(Distance(Flat(bot->Position()), Flat(start)), 2) << StateOf(*bot);
  }
}

TEST_F(Bot, GlidesDownToTheGroundAndNeverOntoTheFurniture) {
  // Over the bed of the cottage north of the village square, whose top the ways about the house
  // never reach.
  const Vec3 overTheBed{5.2f, 30, 16.9f};
  int landings = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    const Vec3 landing = AIFlyBehaviour::GetLandingLocation(overTheBed);
    if (landing == kZero) continue;
    ++landings;
    ASSERT_NEAR(landing.y, 0, 0.1f) << "at " << landing.x << ", " << landing.z;
  }
  EXPECT_GT(landings, 1000);
}

}  // namespace

}  // namespace holdout
