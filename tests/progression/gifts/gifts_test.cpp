/*
 * Moves the game's clock and checks which daily gift or free chest is on offer afterwards. Time
 * passes either between a quit and a restart, through ComeBackAfter, or by skipping hours while
 * the game runs. The skips in a test add up, so each expected value depends on the steps before
 * it.
 */
#include <gtest/gtest.h>

#include "core/storage/custom_player_prefs.h"
#include "gui/framework/gui_manager.h"
#include "progression/gifts/free_chest_controller.h"
#include "progression/menu_game.h"

namespace holdout {
namespace {

void ClaimGift(Driver& game) {
  // A failed assertion leaves just this helper, so the calling test goes on without the clicks.
  ASSERT_TRUE(game.Has("Gift"));
  game.Click("Content/Gift");
  game.Click("CLAIM");
}

TEST(GiftCalendar, GivesOneGiftForEachDate) {
  MenuGame game;  // At noon.
  ClaimGift(game);
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(game.Has("Gift"));
  // Noon plus 11.9 hours is 23:54 on the same date. The next 0.2 hours lead to 00:06, where a gift
  // is due although just 12.1 hours have passed.
  ComeBackAfter(game, 11.9);
  EXPECT_FALSE(game.Has("Gift"));

  ComeBackAfter(game, 0.2);
  ClaimGift(game);
  EXPECT_EQ(Gems(), 10);

  // Comparing the day of the month alone would refuse this gift. It is worth 150 gold, on top of
  // the 100 from the first.
  ComeBackAfter(game, 30 * 24);  // The same day of the next month.
  ClaimGift(game);
  EXPECT_EQ(Gold(), 250);
}

TEST(GiftCalendar, GoesByTheLocalDateEastOfGreenwich) {
  MenuGame game;
  // Zone and time change while the game is down, so the restart is the first to see them.
  game.Quit();
  game.Clock().SetZone("Australia/Brisbane");  // Ten hours ahead, all year.
  game.Clock().Set(DateTime(2026, 7, 1, 22));  // Eight in the morning of the 2nd there.
  game.Restart();
  game.RunFrames(6);
  ClaimGift(game);
  EXPECT_EQ(Gold(), 100);

  ComeBackAfter(game, 3);  // A new date in Greenwich, but still the morning of the 2nd.
  EXPECT_FALSE(game.Has("Gift"));
  // The local time is now 23:54 on the 2nd: 8:00 plus 3 plus 12.9 hours.
  ComeBackAfter(game, 12.9);
  EXPECT_FALSE(game.Has("Gift"));
  ComeBackAfter(game, 0.2);  // Just after midnight there.
  ClaimGift(game);
  EXPECT_EQ(Gems(), 10);
}

TEST(GiftCalendar, RepeatsItsLastGiftWhichIsARealChest) {
  MenuGame game;
  CustomPlayerPrefs::SetInt("CurrentDay", 14);
  for (int day = 0; day < 2; ++day) {
    ComeBackAfter(game, 24);
    const int gold = Gold();
    ClaimGift(game);
    EXPECT_FALSE(game.Has("MainMenuScreen"));
    // TapThroughChest gives the taps less one, so three cards mean at least four taps. Without a
    // chest it gives -1.
    EXPECT_GE(TapThroughChest(game), 3);
    EXPECT_GT(Gold(), gold);
    EXPECT_FALSE(game.Has("Gift"));
  }
}

TEST(FreeChest, CatchesUpWithAnAbsenceAndHoldsTwo) {
  // A chest takes 14400 seconds and the rows add up. After 14300 and 200 seconds there is one
  // chest, with 100 seconds counted towards the next. Another 14500 fill the second place, and the
  // timer then stands at its full length.
  const struct {
    double secondsAway;
    int chests;
    double secondsLeft;
  } rows[] = {{14300, 0, 100}, {200, 1, 14300}, {14500, 2, 14400}, {99999, 2, 14400}};

  MenuGame game;
  for (const auto& row : rows) {
    ComeBackAfter(game, row.secondsAway / 3600);
    const auto& button = game.Find<FreeChestController>();
    EXPECT_EQ(button.CurrentCount(), row.chests);
    EXPECT_NEAR(button.CurrentTime(), row.secondsLeft, 3);
  }
  EXPECT_TRUE(Shows(game, "OPEN"));

  for (const bool isThereOne : {true, true, false}) {
    game.Click("FreeChest");
    EXPECT_EQ(TapThroughChest(game) > 0, isThereOne);
  }
}

TEST(FreeChest, WaitsAsLongWhateverTheTimeZoneOrALeadOfTheClock) {
  MenuGame game;
  const double wait = game.Find<FreeChestController>().CurrentTime();
  game.Quit();
  // Five hours exceed the four that a chest takes, so reading the stamp in the wrong zone would
  // visibly change the wait.
  game.Clock().SetUtcOffset(TimeSpan::FromHours(-5));
  game.Restart();
  game.RunFrames(6);
  EXPECT_NEAR(game.Find<FreeChestController>().CurrentTime(), wait, 3);

  // A clock that ran a year ahead, and a stamp without a zone as older versions wrote it.
  for (const char* stamp : {"2027-06-15 12:00:00Z", "2026-06-15 07:00:00"}) {
    SCOPED_TRACE(stamp);
    game.Find<FreeChestController>().SetEnabled(false);  // Which stores its own stamp.
    CustomPlayerPrefs::SetString(FreeChestController::FREE_CHEST_TIME_STAMP_KEY, stamp);
    // The absurdly long remaining time must be cut to a full wait. The bounds below accept at most
    // five seconds less than that.
    CustomPlayerPrefs::SetString(FreeChestController::FREE_CHEST_CURRENT_TIME_KEY, "99999999");
    game.Quit();
    game.Restart();
    game.RunFrames(6);
    EXPECT_LE(game.Find<FreeChestController>().CurrentTime(), FreeChestController::UNLOCK_TIME);
    EXPECT_GT(game.Find<FreeChestController>().CurrentTime(), FreeChestController::UNLOCK_TIME - 5);
  }
}

TEST(FreeChest, KeepsCountingWhileTheMenuIsAway) {
  MenuGame game;
  GUIManager::Instance().HideScreenByType(ScreenType::MainMenu);
  // Half an hour more than one chest takes, passed without a restart while the menu is hidden.
  game.SkipHours(4.5);
  GUIManager::Instance().ShowScreenByType(ScreenType::MainMenu);
  EXPECT_EQ(game.Find<FreeChestController>().CurrentCount(), 1);
}

}  // namespace
}  // namespace holdout
