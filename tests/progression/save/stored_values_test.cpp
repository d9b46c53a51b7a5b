/*
 * Stores values outside their ranges, both as preferences and in the saved data, restarts the
 * game, and checks that each comes back at the nearest bound or its default. Everything is written
 * before the one restart and read back after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/storage/custom_player_prefs.h"
#include "progression/menu_game.h"

namespace holdout {
namespace {

using enum CharacterType;

TEST(StoredValues, ComeBackInRangeAfterARestart) {
  MenuGame game;
  // Taken from the card, so the expected level follows its table.
  const int topLevel = CardOf(Grinvale).MaxLevel();
  // The last row is in range and must come back unchanged.
  const struct {
    std::string key;
    int stored;
    int expected;
  } rows[] = {
      {"GoldAmount", -500, 0},
      {"GemAmount", std::numeric_limits<int>::min(), 0},
      {"Upgrade_level_grinvale", 9999, topLevel},
      {"Upgrade_level_shark", -3, 0},
      {"Upgrade_cards_count_cock", -100, 0},
      {"Upgrade_cards_count_soldier", 17, 17},
  };
  for (const auto& row : rows) CustomPlayerPrefs::SetInt(row.key, row.stored);

  PlayerData& player = Saved().GetPlayerData();
  player.SetExperience(-40);
  // É takes two bytes in UTF-8. The expected name has ten of them and four Ns, 14 characters in 24
  // bytes; a cut at 14 bytes would leave only seven É.
  player.SetNickname("ÉÉÉÉÉÉÉÉÉÉ" + std::string(500, 'N'));
  player.SetSelectedCharacter(static_cast<CharacterType>(99));
  Saved().GetStatisticsData().MatchesCount = -8;
  Saved().GetMissionsData().SetDailyPoints(-30);
  const MissionType achievementType = MissionType::OpenChestsAchievement;
  // A reference into the saved list itself, so the two assignments below change what is stored.
  // The record must exist, as the result of `find` is dereferenced unchecked.
  MissionValue& achievement = *std::ranges::find(*Saved().GetMissionsData().MissionValues(),
                                                 achievementType, &MissionValue::missionType);
  achievement.currentLevel = 500;
  achievement.currentValue = -9;

  ComeBackAfter(game, 0);
  for (const auto& row : rows) {
    EXPECT_EQ(CustomPlayerPrefs::GetInt(row.key), row.expected) << row.key;
  }
  EXPECT_EQ(Gold(), 0);
  // Fetched again, since `player` was taken before the restart.
  const PlayerData& reloaded = Saved().GetPlayerData();
  EXPECT_EQ(reloaded.Experience(), 0);
  EXPECT_EQ(reloaded.Nickname(), "ÉÉÉÉÉÉÉÉÉÉNNNN");
  EXPECT_EQ(reloaded.SelectedCharacter(), UpgradeManager::Instance().DefaultCharacterType());
  EXPECT_EQ(Saved().GetStatisticsData().MatchesCount, 0);
  EXPECT_EQ(Saved().GetMissionsData().DailyPoints(), 0);
  const MissionValue& record = *std::ranges::find(*Saved().GetMissionsData().MissionValues(),
                                                  achievementType, &MissionValue::missionType);
  EXPECT_EQ(record.currentValue, 0);
  EXPECT_EQ(record.currentLevel, 7) << "the shipped table has seven levels";
}

}  // namespace
}  // namespace holdout
