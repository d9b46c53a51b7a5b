/*
 * Checks how damage from hits, from the zone and from direct changes reaches health, and what
 * death sets off. The tests start from 100 health and compare exact remainders, so the amounts are
 * chosen to make shield, caps and multipliers show. Others follow the results outward, to the kill
 * count, the ragdoll, the red screen, the bar over the head and the saved quests. Several change
 * health and read the result with no frame between, which relies on those updates being immediate.
 */
#include "characters/health/character_health.h"

#include "characters/arena.h"
#include "characters/health/character_shield.h"
#include "characters/ragdoll/ragdoll_controller.h"
#include "characters/widgets/character_screen_follower.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "match/camera/camera_zone_effect.h"
#include "match/game_manager.h"
#include "match/zone/kill_zone_config.h"
#include "match/zone/kill_zone_controller.h"
#include "progression/menu_game.h"

namespace holdout {
namespace {

TEST(CharacterHealth, TheShieldAbsorbsFirstAndBotsTakeMore) {
  Arena arena;
  Character& bot = arena.AddBot();
  CharacterHealth& health = arena.player->GetCharacterHealth();
  CharacterShield& shield = *arena.player->GetComponent<CharacterShield>();

  // The shield must be capped at 100 for the later numbers to hold: the hit of 100 uses it up, and
  // of the next hit of 50 the new 30 absorbs its share and 20 reaches health.
  shield.ChangeShieldAmount(130);
  health.Hit(100, &bot);
  EXPECT_EQ(health.CurrentHealth(), 100);
  EXPECT_FALSE(arena.player->IsVisibleInTrees());

  shield.ChangeShieldAmount(30);
  health.Hit(50, &bot);
  EXPECT_EQ(shield.CurrentShield(), 0);
  EXPECT_EQ(health.CurrentHealth(), 80);
  EXPECT_EQ(health.HittedByTarget(), &bot.Object());

  // A new maximum leaves the current health of a wounded character alone; only the healing below
  // fills it, and no further than 150.
  health.SetInitialHealth(150);
  EXPECT_EQ(health.CurrentHealth(), 80);
  health.ChangeHpAmount(500);
  EXPECT_EQ(health.CurrentHealth(), 150);

  bot.GetCharacterHealth().Hit(50, nullptr);
  // A bot takes a tenth more, so a hit of 50 costs 55.
  EXPECT_FLOAT_EQ(bot.GetCharacterHealth().CurrentHealth(), 45);
}

TEST(CharacterHealth, AKillCountsOnceAndTheBodyIsThrownAndCleared) {
  Arena arena;
  // Held as a Ref because the body is destroyed before the test ends, which the last check reads.
  const Ref<Character> bot = arena.AddBot({4, 0, 0});
  const Vec3 stood = bot->Position();
  int deaths = 0;
  bot->OnDeadStateChanged.Subscribe([&](Character&, bool) { ++deaths; });

  bot->GetCharacterHealth().Hit(200, arena.player);
  // The second hit finds the bot already dead and must add neither a death nor a frag.
  bot->GetCharacterHealth().Hit(200, arena.player);
  arena.Wait(2);

  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(arena.player->FragsCount(), 1);
  const Vec3 head = bot->GetRagdollController()->GetBodyBone(RagdollBone::Head).Position();
  // The bot stood on the +x side of its killer, so the throw carries the head further along +x.
  EXPECT_GT(head.x, stood.x + 1);
  EXPECT_NEAR(head.y, 0.3f, 0.4f);

  arena.Wait(2.2f);
  EXPECT_FALSE(bot);
}

TEST(CharacterHealth, TheDeadReadAsFullAndFeelNoFurtherHit) {
  Arena arena;
  Character& bot = arena.AddBot();
  CharacterHealth& health = arena.player->GetCharacterHealth();

  health.Hit(200, &bot);
  ASSERT_TRUE(arena.player->IsDead());
  health.Hit(90, &bot);
  health.ChangeHpAmount(-5);
  // Health reads as full after death, and neither the hit nor the direct change lowers it.
  EXPECT_EQ(health.CurrentHealth(), 100);
  EXPECT_FALSE(GameManager::Instance().ZoneEffect().EffectIsEnabled());
}

TEST(CharacterHealth, ThePlayersScreenReddensAtThreeTenthsOfItsHealthAndBelow) {
  Arena arena;
  CharacterHealth& health = arena.player->GetCharacterHealth();
  const CameraZoneEffect& red = GameManager::Instance().ZoneEffect();
  arena.AddBot().GetCharacterHealth().ChangeHpAmount(-90);
  EXPECT_FALSE(red.EffectIsEnabled()) << "for a bot";

  const struct {
    float initial, lost;
    bool isRed;
  } rows[] = {{100, 69, false}, {100, 70, true}, {150, 100, false}, {150, 106, true}};
  for (const auto& [initial, lost, isRed] : rows) {
    // Waits before touching health, so that red left over from the previous row is not taken for
    // this row's result.
    ASSERT_TRUE(arena.WaitUntil([&] { return !red.EffectIsEnabled(); }, 5));
    health.SetInitialHealth(initial);
    // Adding the whole maximum fills health from any level, since the cap cuts off the excess.
    health.ChangeHpAmount(initial);
    health.ChangeHpAmount(-lost);
    EXPECT_EQ(red.EffectIsEnabled(), isRed) << lost << " of " << initial;
  }
}

TEST(CharacterHealth, TheBarOverTheHeadRoundsUpSoThatNobodyAliveReadsNothing) {
  Arena arena;
  CharacterHealth& health = arena.player->GetCharacterHealth();
  const SceneObject& bar = arena.player->GetCharacterScreenFollower()->HpRoot();
  const struct {
    float health;
    std::string_view shown;
  } rows[] = {{100, "100"}, {37.25f, "38"}, {0.5f, "1"}};
  for (const auto& [left, shown] : rows) {
    // Changes health by the difference, which sets it to exactly the row's value.
    health.ChangeHpAmount(left - health.CurrentHealth());
    const auto labels = bar.GetComponentsInChildren<Label>();
    ASSERT_FALSE(labels.empty()) << left;
    EXPECT_EQ(labels.front()->Text(), shown) << left;
  }
}

TEST(CharacterHealth, TheZoneIgnoresTheShieldAndRemembersTimeSpentInIt) {
  Arena arena;
  KillZoneController& zone = Arena::Zone();
  const CharacterHealth& health = arena.player->GetCharacterHealth();
  arena.player->GetComponent<CharacterShield>()->ChangeShieldAmount(100);
  const auto standOutsideFor = [&](float ticks) {
    zone.SetEnabled(true);
    arena.Wait(ticks * zone.DamageFrequency());
    zone.SetEnabled(false);
    arena.Wait(1);
  };

  // Three and a half ticks hurt three times and leave half a tick over. That half survives the
  // second without the zone, so 0.6 more makes 1.1 and brings the fourth hit.
  standOutsideFor(3.5f);
  EXPECT_FLOAT_EQ(health.CurrentHealth(), 100 - 3 * zone.Damage());
  standOutsideFor(0.6f);
  EXPECT_FLOAT_EQ(health.CurrentHealth(), 100 - 4 * zone.Damage());
}

TEST(CharacterHealth, AFrameAsLongAsSeveralZoneTicksHurtsOnceAndKeepsTheRest) {
  Arena arena;
  KillZoneController& zone = Arena::Zone();
  const CharacterHealth& health = arena.player->GetCharacterHealth();
  // Makes one frame last 2.5 ticks. The first frame hurts once and keeps 1.5 ticks; the second
  // brings that to 4 but again hurts only once.
  Content::Load<KillZoneConfig>("match/zone")->damageFrequency = Driver::kFrameTime / 2.5f;

  zone.SetEnabled(true);
  arena.RunFrames(1);
  EXPECT_FLOAT_EQ(health.CurrentHealth(), 100 - zone.Damage());
  EXPECT_NEAR(health.KillZoneAffectedTime(), 1.5f * zone.DamageFrequency(), 0.001f);
  arena.RunFrames(1);
  EXPECT_FLOAT_EQ(health.CurrentHealth(), 100 - 2 * zone.Damage());
}

TEST(CharacterHealth, KillingOneselfEarnsNothingAndTheWinnerCannotDie) {
  Arena arena;
  Character& bot = arena.AddBot();
  bot.GetCharacterHealth().Hit(200, &bot);
  EXPECT_TRUE(bot.IsDead());
  EXPECT_EQ(bot.FragsCount(), 0);

  arena.player->ActivateVictoryDance();
  arena.player->GetCharacterHealth().ChangeHpAmount(-999);
  EXPECT_FALSE(arena.player->IsDead());
}

TEST(CharacterHealth, OnlyThePlayersKillsCountTowardsItsQuests) {
  Arena arena;
  const auto kills = [](MissionType type) {
    // Reads the saved record afresh on each call, so the same lambda serves before and after the
    // kills.
    const auto& records = *Saved().GetMissionsData().MissionValues();
    return std::ranges::find(records, type, &MissionValue::missionType)->currentValue;
  };
  // The starting values are kept because the checks below are about growth, not totals.
  const int daily = kills(MissionType::KillEnemiesDaily);
  const int ever = kills(MissionType::KillEnemiesAchievement);
  Character& hunter = arena.AddBot({-4, 0, 0});

  arena.AddBot({4, 0, 0}).GetCharacterHealth().Hit(200, arena.player);
  // This kill goes to the hunter's own count and must leave the quests alone, so each of them
  // grows by one and not by two.
  arena.AddBot({0, 0, 4}).GetCharacterHealth().Hit(200, &hunter);
  arena.Wait(1);

  EXPECT_EQ(hunter.FragsCount(), 1);
  EXPECT_EQ(kills(MissionType::KillEnemiesDaily), daily + 1);
  EXPECT_EQ(kills(MissionType::KillEnemiesAchievement), ever + 1);
}

}  // namespace
}  // namespace holdout
