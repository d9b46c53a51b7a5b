#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/system/storage/files.h"
#include "progression/chests/views/chest.h"
#include "progression/gifts/daily_gift_screen.h"
#include "progression/gifts/free_chest_controller.h"
#include "progression/menu_game.h"

namespace holdout {
namespace {

constexpr double kSlack = 10;  ///< Seconds; the frames move the clock too.

/// A start half an hour before a change of summer time, or an hour before the owner moves the
/// device to another zone, with how long the gift calendar should then wait for the next date.
struct Change {
  const char* name;
  const char* zone;
  DateTime start;  ///< UTC.
  const char* zoneAfterAnHour;
  int giftWaitAtStart;  ///< Seconds to the next local midnight.
  int giftWaitAfterAnHourAndAHalf;
};

const Change kChanges[] = {
    {"autumn in Berlin", "Europe/Berlin", DateTime(2026, 10, 25, 0, 30), "Europe/Berlin",
     22 * 3600 + 1800, 21 * 3600},
    {"spring in Berlin", "Europe/Berlin", DateTime(2027, 3, 28, 0, 30), "Europe/Berlin",
     21 * 3600 + 1800, 20 * 3600},
    {"autumn in New York", "America/New_York", DateTime(2026, 11, 1, 5, 30), "America/New_York",
     23 * 3600 + 1800, 22 * 3600},
    {"spring in New York", "America/New_York", DateTime(2027, 3, 14, 6, 30), "America/New_York",
     21 * 3600 + 1800, 20 * 3600},
    {"from UTC to New York", "Etc/UTC", DateTime(2026, 7, 1, 12), "America/New_York", 12 * 3600,
     14 * 3600 + 1800},
    {"from Berlin to New York", "Europe/Berlin", DateTime(2026, 7, 1, 12), "America/New_York",
     10 * 3600, 14 * 3600 + 1800},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ClockChanges : public testing::TestWithParam<Change> {
 protected:
  ClockChanges() {
    game.Quit();
    game.Clock().SetZone(GetParam().zone);
    game.Clock().Set(GetParam().start);
    game.Restart();
    game.RunFrames(6);
  }

  double FreeChestWait() { return game.Find<FreeChestController>().CurrentTime(); }
  double ChestWait() { return Chests().CurrentChests().at(0)->TimeToUnpack().TotalSeconds(); }
  double GiftWait() { return DailyGiftScreen::Instance().TimeToNextGift().TotalSeconds(); }
  int DailyKills() {
    return std::ranges::find(*Saved().GetMissionsData().MissionValues(),
                             MissionType::KillEnemiesDaily, &MissionValue::missionType)
        ->currentValue;
  }
  bool IsVipChestReady() { return Saved().GetGameEventData().IsFreeChestReady(); }

  MenuGame game;
};

TEST_P(ClockChanges, LeaveEveryTimerItsOwnTime) {
  game.Click("Content/Gift");
  game.Click("CLAIM");
  EXPECT_NEAR(GiftWait(), GetParam().giftWaitAtStart, kSlack);
  for (int chest = 0; chest < FreeChestController::MAX_FREE_CHEST_COUNT; ++chest) {
    game.Click("FreeChest");
    TapThroughChest(game);
  }
  const double freeChestWait = FreeChestWait();
  Chests().StartUnpacking(game.GiveChest(ChestType::Blue, 0));  // Two hours.
  Missions().AddValue(MissionType::KillEnemiesDaily, 3);
  Saved().GetGameEventData().OpenFreeChest(0, 2, TimeSpan(1, 0, 0));

  game.RefocusAfter(0.9);
  EXPECT_NEAR(ChestWait(), 1.1 * 3600, kSlack);
  EXPECT_FALSE(IsVipChestReady());
  game.RefocusAfter(0.2);
  EXPECT_TRUE(IsVipChestReady());

  game.Clock().SetZone(GetParam().zoneAfterAnHour);
  game.RefocusAfter(0.4);
  EXPECT_NEAR(ChestWait(), 0.5 * 3600, kSlack);
  EXPECT_NEAR(GiftWait(), GetParam().giftWaitAfterAnHourAndAHalf, kSlack);

  // Stored in one zone, read in another.
  ComeBackAfter(game, 0.25);
  EXPECT_NEAR(ChestWait(), 0.25 * 3600, kSlack);
  // Going by local time, east of Greenwich the wait would shrink by the offset; west of it, stand.
  EXPECT_NEAR(FreeChestWait(), freeChestWait - 1.75 * 3600, kSlack);
  Saved().GetGameEventData().OpenFreeChest(1, 2, TimeSpan(1, 0, 0));  // The cycle's last.

  game.RefocusAfter(0.3);
  EXPECT_EQ(Chests().CurrentChests().at(0)->GetChest()->State(), Chest::ChestState::Unlocked);

  // A day after the start, to the minute.
  game.RefocusAfter(21.85);
  EXPECT_EQ(DailyKills(), 3);
  EXPECT_FALSE(IsVipChestReady());
  game.RefocusAfter(0.2);
  EXPECT_EQ(DailyKills(), 0);
  EXPECT_TRUE(IsVipChestReady());
}

INSTANTIATE_TEST_SUITE_P(, ClockChanges, testing::ValuesIn(kChanges), [](const auto& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
});

/// Puts `value` in place of what the save file holds under `key`, up to the next comma or brace.
void StoreInTheSaveFile(const std::string& path, std::string_view key, std::string_view value) {
  std::string text = Files::Read(path).value();
  const std::string quoted = fmt::format("\"{}\":", key);
  const std::size_t at = text.find(quoted) + quoted.size();
  ASSERT_GT(at, quoted.size()) << key;
  text.replace(at, text.find_first_of(",}", at) - at, value);
  Files::Write(path, text);
}

/// A zone that the device moves to while the game runs, after a start in UTC, and the hours from
/// the stored reset at which the daily quests have not yet reset and then have.
struct ZoneMove {
  const char* zone;
  double beforeTheReset;
  double afterIt;
};

class StoredWithAnOffset : public testing::TestWithParam<ZoneMove> {};

TEST_P(StoredWithAnOffset, AResetTimeStaysItsInstantWhenTheZoneChanges) {
  MenuGame game;
  game.Quit();
  const std::string path = game.DataFolderPath() + "/data2.json";
  // As earlier versions wrote it: the local time then, with its offset.
  StoreInTheSaveFile(path, "dailyQuestUpdateTime", R"("2026-06-15T12:00:00.016+00:00")");
  StoreInTheSaveFile(path, "dailyPoints", "40");
  game.Restart();
  game.RunFrames(6);
  ASSERT_EQ(Saved().GetMissionsData().DailyPoints(), 40);

  game.Clock().SetZone(GetParam().zone);
  SaveManager::Instance().SaveData();
  game.RunFrames();
  const std::string text = Files::Read(path).value();
  const std::size_t at = text.find("\"dailyQuestUpdateTime\":\"") + 24;
  const auto stored = DateTime::TryParseUtc(text.substr(at, text.find('"', at) - at));
  ASSERT_TRUE(stored) << text;
  EXPECT_EQ(*stored, DateTime(2026, 6, 15, 12) + TimeSpan::FromSeconds(0.016));

  game.RefocusAfter(GetParam().beforeTheReset);
  EXPECT_EQ(Saved().GetMissionsData().DailyPoints(), 40);
  game.RefocusAfter(GetParam().afterIt - GetParam().beforeTheReset);
  EXPECT_EQ(Saved().GetMissionsData().DailyPoints(), 0);
}

// Tokyo is nine hours ahead, which would bring the reset forward; New York four behind.
INSTANTIATE_TEST_SUITE_P(, StoredWithAnOffset,
                         testing::Values(ZoneMove{"Asia/Tokyo", 23.9, 24.1},
                                         ZoneMove{"America/New_York", 23.9, 24.1}),
                         [](const auto& info) {
                           std::string name = info.param.zone;
                           std::erase(name, '/');
                           return name;
                         });

}  // namespace
}  // namespace holdout
