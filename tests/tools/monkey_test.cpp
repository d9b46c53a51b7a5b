#include "playtest/monkey.h"

#include "support/test_match.h"

namespace holdout {
namespace {

using testing::Contains;
using testing::Key;

constexpr double kMinutes = 3;
/// The search screen waits a few seconds for the others before the lobby opens.
constexpr double kLongestWait = 8;

class RandomPlay : public testing::TestWithParam<const char*> {};

TEST_P(RandomPlay, MeetsNoErrorAndNoScreenWithoutAWayOn) {
  DriverOptions options;
  options.game.controls = GetParam();
  TestGame game(options);
  Monkey monkey(game, 11);

  const MonkeyReport fromTheMenu = monkey.Play(kMinutes * 60);
  SCOPED_TRACE(fromTheMenu.ToJson());
  EXPECT_LT(fromTheMenu.longestWithoutWayOn, kLongestWait) << fromTheMenu.whereWithoutWayOn;
  EXPECT_THAT(fromTheMenu.screens, Contains(Key("Screens/MainMenu")));

  // A few random minutes seldom reach the island, so the second spell begins in mid-air.
  game.Restart();
  DropIn(game);
  const MonkeyReport fromTheDrop = monkey.Play(kMinutes * 60);
  SCOPED_TRACE(fromTheDrop.ToJson());
  EXPECT_LT(fromTheDrop.longestWithoutWayOn, kLongestWait) << fromTheDrop.whereWithoutWayOn;
  EXPECT_THAT(fromTheDrop.screens, Contains(Key("HUD/Backpack")));
}

INSTANTIATE_TEST_SUITE_P(By, RandomPlay, testing::Values("keyboard", "touch"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace holdout
