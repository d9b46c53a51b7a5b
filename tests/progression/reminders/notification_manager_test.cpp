/*
 * Moves the game's clock and checks which reminders NotificationManager hands to the device, and
 * for what time, by reading the calls that RecordingPlugin took down. Taking calls also clears the
 * record, so the tests empty it before the step they examine, to leave out the calls of the start.
 */
#include "progression/reminders/notification_manager.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "progression/menu_game.h"
#include "support/recording_plugin.h"

namespace holdout {
namespace {

TEST(Reminders, AreReplacedAsAWholeAndSpareTheNight) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));  // At noon on 15 June.
  // Gives the one call for this reminder, or a count such as "0 calls", so a missing or doubled
  // reminder fails with a readable text.
  const auto reminder = [&](std::string_view key) {
    plugin.Take();
    NotificationManager::Instance().UpdateNotifications();
    const auto calls = plugin.Take(std::string("ScheduleLocalNotification(\"") + std::string(key));
    return calls.size() == 1 ? calls[0] : std::to_string(calls.size()) + " calls";
  };
  const auto has = [](const std::string& call, std::string_view part) {
    return call.find(part) != std::string::npos;
  };

  EXPECT_PRED2(has, reminder("Daily Gift"), "06/15/2026 18:00:00");
  EXPECT_PRED2(has, reminder("Every Day"), "06/15/2026 16:00:00\", 14");
  EXPECT_EQ(reminder("Forgotten"), "0 calls");

  const auto chest = game.GiveChest(ChestType::Red, 0);  // Eight hours.
  EXPECT_PRED2(has, reminder("Forgotten"), "You forgot");

  // Seven hours turn noon into 19:00, so today's 16:00 has passed and the daily reminder moves to
  // the 16th. The chest's eight hours end at 03:00, and its reminder waits for 10:00.
  game.RefocusAfter(7);
  Chests().StartUnpacking(chest);
  EXPECT_PRED2(has, reminder("Card Chest"), "06/16/2026 10:00:00");
  EXPECT_PRED2(has, reminder("Every Day"), "06/16/2026 16:00:00");
  EXPECT_EQ(reminder("Forgotten"), "0 calls");

  NotificationManager::Instance().RemoveAllNotifications();
  EXPECT_EQ(plugin.Take("CancelAll").size(), 3u);
}

TEST(Reminders, GiveTheDeviceItsWallTimeOnTheNightOfTheChangeOfSummerTime) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));
  game.Quit();
  game.Clock().SetZone("Europe/Berlin");
  game.Clock().Set(DateTime(2026, 10, 25, 0, 30));  // 02:30 in summer time, an hour before 02:30.
  game.Restart();
  game.RunFrames(6);
  // One hour on is 01:30 UTC, or 02:30 once winter time has begun at 01:00 UTC; the summer offset
  // would give 03:30. The card chest's eight hours end at 08:30 UTC, or 09:30, moved on to 10:00,
  // where the summer offset would give 10:30.
  Saved().GetGameEventData().OpenFreeChest(0, 2, TimeSpan(1, 0, 0));
  Chests().StartUnpacking(game.GiveChest(ChestType::Red, 0));  // Eight hours.
  plugin.Take();

  NotificationManager::Instance().UpdateNotifications();
  const auto calls = plugin.Take("ScheduleLocalNotification");
  const auto has = [&](std::string_view part) {
    return std::ranges::any_of(
        calls, [&](const std::string& call) { return call.find(part) != std::string::npos; });
  };
  EXPECT_PRED1(has, "10/25/2026 02:30:00");  // The VIP chest, in winter time.
  EXPECT_PRED1(has, "10/25/2026 10:00:00");  // The card chest, ready at 09:30 in winter time.
  EXPECT_PRED1(has, "10/25/2026 16:00:00");
}

TEST(Reminders, AreSetAgainEachTimeTheGameGoesToTheBackground) {
  RecordingPlugin plugin;
  MenuGame game(plugin.In({}));
  game.GiveChest(ChestType::Red, 0);
  plugin.Take();

  Application::Current().SetPaused(true);
  EXPECT_EQ(plugin.Take("ScheduleLocalNotification").size(), 3u) << "gift, chest and every day";
  Application::Current().SetPaused(false);
  EXPECT_TRUE(plugin.Take("Notification").empty()) << "coming back changes nothing";

  Application::Current().SetPaused(true);
  // Three cancelling calls and three new reminders make six. The cancelling has to come first, or
  // it would remove the reminders just set.
  const auto calls = plugin.Take("Notification");
  ASSERT_EQ(calls.size(), 6u);
  for (int call = 0; call < 3; ++call)
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "CancelAll", calls[call]);
}

}  // namespace
}  // namespace holdout
