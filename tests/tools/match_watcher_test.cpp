#include "playtest/match_watcher.h"

#include <gtest/gtest.h>

#include "bots/bot_field.h"
#include "bots/brain/ai_controller.h"
#include "bots/scheme/sm_nodes.h"

namespace holdout {
namespace {

class Watched : public BotField {
 protected:
  /// Lets time pass with the watcher's eyes on it.
  void Watch(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * Driver::kFramesPerSecond); ++frame) {
      match.RunFrames(1);
      watcher.Observe();
    }
  }

  MatchWatcher watcher{match.Room()};
};

TEST_F(Watched, AStallLastsThroughASwingToAndFroAndSaysWhereAndWhoItWas) {
  // As two bots do on either side of a pillar, neither getting round it.
  Character& bot = match.AddBot(At(0));
  Character& passer = match.AddBot(At(0, 6));
  constexpr int kSwings = 18;
  constexpr float kSwingTime = 0.7f;
  for (int swing = 0; swing < kSwings; ++swing) {
    bot.ResetPosition(At(swing % 2 == 0 ? 0 : 1.5f));
    bot.WarpLocomotion();
    // The other walks on, and is no stall.
    passer.ResetPosition(At(3.0f * static_cast<float>(swing), 6));
    passer.WarpLocomotion();
    Watch(kSwingTime);
  }

  const MatchRecord& record = watcher.Record();
  const float stall = record.longestStall;
  EXPECT_NEAR(stall, kSwings * kSwingTime, 0.3f);
  EXPECT_LT(Distance(record.longestStallAt, At(0)), 0.1f);
  EXPECT_EQ(record.longestStallBot, bot.GetNickname());
  EXPECT_EQ(record.longestStallState,
            bot.GetComponent<AIController>()->GetCurrentLogicNode()->Name());
  EXPECT_NE(record.longestStallBot, passer.GetNickname());

  // Gone on its way, out of every circle of the resting radius round where it swung, it starts no
  // longer stall until it stops again.
  bot.ResetPosition(At(5.6f));
  bot.WarpLocomotion();
  Watch(2);
  EXPECT_NEAR(record.longestStall, stall, 0.1f);
  EXPECT_LT(Distance(record.longestStallAt, At(0)), 0.1f);
}

struct Wandering {
  const char* name;
  float radius;  ///< Of the circle whose edge it walks.
  float turn;    ///< Degrees round it from one place to the next.
  float stall;   ///< Seconds.
};

class Wanders : public Watched, public ::testing::WithParamInterface<Wandering> {};

TEST_P(Wanders, AStallLastsWhileAllItsPlacesFitInTheRestingCircle) {
  // It jumps back and forth across the circle, far from where it began, as a swimmer does that
  // turns one way and the other.
  const Wandering& wandering = GetParam();
  Character& bot = match.AddBot(At(0));
  constexpr int kSteps = 12;
  constexpr float kStepTime = 0.5f;
  const auto place = [&](int step) {
    const float angle = wandering.turn * static_cast<float>(step);
    return At(0) + AngleAxis(angle, kUp) * kForward * wandering.radius;
  };
  for (int step = 0; step < kSteps; ++step) {
    bot.ResetPosition(place(step));
    bot.WarpLocomotion();
    Watch(kStepTime);
  }
  const MatchRecord& record = watcher.Record();
  EXPECT_NEAR(record.longestStall, wandering.stall, 0.1f);
  const float stall = record.longestStall;

  // Gone from the circle, it starts anew from where it went.
  constexpr float kAway = 3;
  bot.ResetPosition(At(6));
  bot.WarpLocomotion();
  Watch(kAway);
  EXPECT_NEAR(record.longestStall, std::max(stall, kAway), 0.1f);
  const Vec3 began = stall > kAway ? place(0) : At(6);
  EXPECT_LT(Distance(Flat(record.longestStallAt), Flat(began)), 0.1f);
}

// Round a circle of radius 1.9 by 144 degrees a step, each place is 3.6 from the last. Of a
// triangle whose corners lie 2.2 from its middle, any two corners are 3.8 apart and fit in a
// circle of radius 1.9, but not all three: each stall is two steps long.
INSTANTIATE_TEST_SUITE_P(Watched, Wanders,
                         ::testing::Values(Wandering{"InsideTheCircle", 1.9f, 144, 6},
                                           Wandering{"OnATriangleTooWide", 2.2f, 120, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Watched, CountsTheLivesBegunAtSeaAndTheTimeSpentThere) {
  // The game puts a bot ashore; these are put back where they were seen first.
  const Vec3 offTheMap{0, 0, 75};
  const Vec3 beyondTheShallows{-20, 0, -59};
  Character& castaway = match.AddBot(offTheMap);
  Character& wader = match.AddBot(beyondTheShallows);
  Character& ashore = match.AddBot(At(0));
  const auto watchAt = [&](std::initializer_list<std::pair<Character*, Vec3>> places, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      for (const auto& [bot, place] : places) bot->ResetPosition(place);
      match.RunFrames(1);
      watcher.Observe();
    }
  };
  watchAt({{&castaway, offTheMap}, {&wader, beyondTheShallows}}, 120);
  const MatchRecord& record = watcher.Record();
  EXPECT_EQ(record.livesAtSea, 2);
  EXPECT_NEAR(record.seaWalkedSeconds, 4, 0.1f);

  // One that walks out there later began its life ashore. The other two stay out for that second.
  watchAt({{&ashore, {0, 0, 62}}}, 60);
  EXPECT_EQ(record.livesAtSea, 2);
  EXPECT_NEAR(record.seaWalkedSeconds, 4 + 3 * 1, 0.1f);
}

}  // namespace
}  // namespace holdout
