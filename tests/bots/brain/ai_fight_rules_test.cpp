/*
 * Puts an armed bot and an enemy at set places on the map and checks what AIFightRules answers
 * there. Characters are moved by hand, frames are run where the world must catch up, and the rules
 * are then asked directly, with an AIFightingState that the test fills in itself. Asking can
 * change that state, so the tests also look at what is left in it. Three tables of cases share one
 * fixture: single moments, the choice of an opponent, and a chase played out over time.
 */
#include "bots/brain/ai_fight_rules.h"

#include "bots/bot_field.h"
#include "bots/brain/ai_controller.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

// The north shore of the pond, a swimmer further out than a bot there sees, one within its sight,
// and the south shore.
constexpr Vec3 kNorthShore{-4, 0, 45.6f};
constexpr Vec3 kFarOut{3, 0, 34};
constexpr Vec3 kOffTheNorthShore{-1, 0, 39.6f};
constexpr Vec3 kSouthShore{-1, 0, 29.5f};
// On the road, in sight of each other, and far from everything.
constexpr Vec3 kRoad{18, 0, 2};
constexpr Vec3 kFurtherDownTheRoad{22, 0, 2};

enum class Chase { None, UnderWay, GivenUp };

/// A bot with a rifle, an enemy, and the rules that the bot goes by.
class Armed : public BotField {
 protected:
  Armed() { Arm(bot, WeaponType::SCAR); }

  Character& bot = match.AddBot(kRoad);
  Character& enemy = match.AddBot(kRoad + Vec3(0, 0, 30));
  // Built from the bot's controller, so it must stay declared below bot: members are initialised
  // in the order of declaration.
  const AIFightRules rules{*bot.GetComponent<AIController>()};
};

// The rows fill this by position, and the six flags look alike to the compiler, so adding or
// moving one means going through every row.
struct Situation {
  const char* name;
  Vec3 bot;
  Vec3 enemy;
  Chase chase;
  bool fightsWithItsRifle;
  bool mayDraw;
  bool canShoot;
  bool mayChase;
  bool fights;
  bool leavesEveryoneBeAWhile;  ///< Having been asked.
};

class Rules : public Armed, public ::testing::WithParamInterface<Situation> {};

TEST_P(Rules, SayWhenTheBotFightsShootsChasesAndDrawsWhereverItAndTheEnemyAre) {
  const Situation& situation = GetParam();
  match.Teleport(bot, situation.bot);
  match.Teleport(enemy, situation.enemy);
  match.RunFrames(2);
  // Exact comparison works because the rows use these very constants. A row with another place in
  // the water needs it added here, or the asserts below fail before any rule is asked.
  const auto swims = [](Vec3 at) { return at == kFarOut || at == kOffTheNorthShore; };
  ASSERT_EQ(bot.IsInWater(), swims(situation.bot));
  ASSERT_EQ(enemy.IsInWater(), swims(situation.enemy));
  AIFightingState state;
  state.isChasing = situation.chase == Chase::UnderWay;
  if (situation.chase == Chase::GivenUp) state.givenUpUntil = Time::Now() + 1;

  EXPECT_EQ(rules.FightsWith() != nullptr, situation.fightsWithItsRifle);
  EXPECT_EQ(rules.MayDraw(), situation.mayDraw);
  EXPECT_EQ(rules.CanShoot(enemy), situation.canShoot);
  EXPECT_EQ(rules.MayChase(state, enemy), situation.mayChase);
  EXPECT_EQ(rules.Fights(state, &enemy), situation.fights);
  // Asking may itself set a ban. The GivenUp rows start with exactly one second left, so only a
  // newly set, longer ban counts here.
  EXPECT_EQ(state.givenUpUntil > Time::Now() + 1, situation.leavesEveryoneBeAWhile);
  EXPECT_FALSE(rules.Fights(state, nullptr));
}

// In every row the bot fights just when it can shoot or may chase, and may draw just when it is
// ashore. From the north shore, the swimmer at kFarOut is about 13.5 units off and is left alone;
// the one at kOffTheNorthShore is about 6.7 off and can be shot.
INSTANTIATE_TEST_SUITE_P(
    Bot, Rules,
    ::testing::Values(Situation{"OnLandAfterAnEnemyFarAway", kNorthShore, kRoad, Chase::None, true,
                                true, false, true, true, false},
                      Situation{"OnLandInSightOfAnEnemy", kRoad, kFurtherDownTheRoad, Chase::None,
                                true, true, true, true, true, false},
                      Situation{"OnLandAfterASwimmerFarOut", kNorthShore, kFarOut, Chase::None,
                                true, true, false, false, false, true},
                      Situation{"OnLandInSightOfASwimmer", kNorthShore, kOffTheNorthShore,
                                Chase::None, true, true, true, false, true, false},
                      Situation{"SwimmingInSightOfAnEnemyAshore", kFarOut, kSouthShore, Chase::None,
                                true, false, false, false, false, false},
                      Situation{"SwimmingOnAChaseBegunAshore", kFarOut, kSouthShore,
                                Chase::UnderWay, true, false, false, true, true, false},
                      Situation{"HavingGivenUpAChase", kNorthShore, kRoad, Chase::GivenUp, true,
                                true, false, false, false, false},
                      Situation{"HavingGivenUpAChaseInSightOfAnEnemy", kRoad, kFurtherDownTheRoad,
                                Chase::GivenUp, true, true, true, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Keeping {
  const char* name;
  Vec3 bot;
  Vec3 chased;
  bool isChasing;
  bool isChasedDead;
  bool keepsTheChased;  ///< Rather than the nearest.
};

class Opponents : public Armed, public ::testing::WithParamInterface<Keeping> {};

TEST_P(Opponents, AreTheNearestBarTheOneThatASwimmerChases) {
  const Keeping& keeping = GetParam();
  match.Teleport(bot, keeping.bot);
  match.Teleport(enemy, keeping.chased);
  // Nearest only in that Opponent is told so: in each row the chased enemy in fact stands closer
  // to the bot.
  Character& nearest = match.AddBot(kRoad);
  match.RunFrames(2);
  if (keeping.isChasedDead) match.Kill(enemy);
  AIFightingState state;
  state.isChasing = keeping.isChasing;
  // Set even where no chase is on, so that a leftover pointer is seen to be ignored.
  state.chased = &enemy;

  EXPECT_EQ(rules.Opponent(state, &nearest), keeping.keepsTheChased ? &enemy : &nearest);
  EXPECT_EQ(rules.Opponent(state, nullptr), keeping.keepsTheChased ? &enemy : nullptr);
}

// The first row has all it takes to keep the chased enemy. Each later row changes one thing: the
// bot is ashore, no chase is on, the enemy swims, or it is dead.
INSTANTIATE_TEST_SUITE_P(
    Bot, Opponents,
    ::testing::Values(
        Keeping{"SwimmingAfterAnEnemyAshore", kFarOut, kSouthShore, true, false, true},
        Keeping{"AshoreAfterAnEnemy", kNorthShore, kSouthShore, true, false, false},
        Keeping{"SwimmingOnNoChase", kFarOut, kSouthShore, false, false, false},
        Keeping{"SwimmingAfterASwimmer", kFarOut, kOffTheNorthShore, true, false, false},
        Keeping{"SwimmingAfterTheDead", kFarOut, kSouthShore, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Pursuit {
  const char* name;
  Vec3 from;  ///< Where the bot starts.
  bool swims;
  bool givesUp;
};

class Chases : public Armed, public ::testing::WithParamInterface<Pursuit> {};

TEST_P(Chases, GiveUpOnAnEnemyThatRunsOffAsFastUnlessTheBotSwims) {
  // Every half second the bot comes half a unit nearer and the enemy runs half a unit off.
  const Pursuit& pursuit = GetParam();
  constexpr Vec3 kAway{1, 0, 0};
  constexpr float kStep = 0.5f;
  constexpr float kApart = 20;
  AIFightingState state;
  // Step 0 runs unasked, as WatchChase has yet to start the chase. After that the loop ends when
  // the chase is dropped, or after ten steps, which is five seconds.
  for (int step = 0; step < 10 && (step == 0 || state.isChasing); ++step) {
    match.Teleport(bot, pursuit.from + kAway * (kStep * static_cast<float>(step)));
    // The gap grows by half a unit a step: at step 4 the bot is 2 along and the enemy 24, so 22
    // lie between them instead of 20.
    enemy.ResetPosition(pursuit.from + kAway * (kApart + 2 * kStep * static_cast<float>(step)));
    ASSERT_EQ(bot.IsInWater(), pursuit.swims);
    ASSERT_FALSE(enemy.IsInWater());
    rules.WatchChase(state, enemy);
    match.Wait(kStep);
  }
  // Half a second has passed since the last WatchChase, so a chase given up must still be barred
  // by now.
  EXPECT_EQ(!rules.MayChase(state, enemy), pursuit.givesUp);
}

INSTANTIATE_TEST_SUITE_P(Bot, Chases,
                         ::testing::Values(Pursuit{"Ashore", kRoad, false, true},
                                           Pursuit{"Swimming", {-4, 0, 36}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdout
