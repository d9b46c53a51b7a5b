/*
 * Checks that coins and daily keys are counted by whoever takes them as the rules demand, and that
 * mission progress moves for the player alone. Progress lives in the save data, which is shared,
 * so each test notes the value beforehand and checks the difference. Bots get their loot placed at
 * their feet and a few frames to take it.
 */
#include "combat/backpack/backpack_coin.h"
#include "combat/backpack/backpack_daily_key.h"
#include "combat/firing_range.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/pickups/loot.h"
#include "progression/save/missions_data.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

int Progress(MissionType type) {
  const auto& values = *SaveManager::Instance().GetData().GetMissionsData().MissionValues();
  return std::ranges::find(values, type, &MissionValue::missionType)->currentValue;
}

int KeysLying() { return std::ssize(Scenes::FindAll<LootDefinitionDailyKey>()); }

TEST(BackpackCoin, EverybodyCountsCoinsButOnlyThePlayersMoveTheMission) {
  FiringRange range;
  const MissionType mission = MissionType::PickUpCoinsOnLocationAchievement;
  const int before = Progress(mission);
  Character& bot = range.Dummy({6, 0, 0});

  range.Place("loot/coin", bot.Position());
  range.RunFrames(4);
  // One coin object is worth 2, for a bot as for the player.
  EXPECT_EQ(bot.Info().GetBackpackCoin()->CoinsAmount(), 2);
  EXPECT_EQ(Progress(mission), before);

  ASSERT_TRUE(range.WalkOver("coin"));
  EXPECT_EQ(range.Player().Info().GetBackpackCoin()->CoinsAmount(), 2);
  EXPECT_EQ(Progress(mission), before + 2);
}

TEST(BackpackDailyKey, ThePlayersKeyClearsTheMapAndABotsCountsForNothing) {
  FiringRange range;
  const MissionType mission = MissionType::PickUpKeysFromChestsDaily;
  const int before = Progress(mission);
  Character& bot = range.Dummy({6, 0, 0});
  // Too far away for anybody to reach, so only the clearing of the map can remove it.
  range.Place("loot/daily_key", range.At({0, 0, 30}));
  const auto& botsKey = range.Place<Loot>("loot/daily_key", bot.Position());
  range.RunFrames(4);
  EXPECT_TRUE(botsKey.IsAcquired()) << "out of play, though nobody counts it";
  EXPECT_EQ(bot.Info().GetBackpackDailyKey()->KeysAmount(), 0);
  EXPECT_EQ(Progress(mission), before);
  // The bot's key is used up but its object is still there, next to the distant one.
  EXPECT_EQ(KeysLying(), 2);

  range.WalkOver("daily_key");
  EXPECT_EQ(range.Player().Info().GetBackpackDailyKey()->KeysAmount(), 1);
  EXPECT_EQ(Progress(mission), before + 1);
  range.RunFrames(1);
  // The player's pick-up removes the distant key and the bot's used one along with his own.
  EXPECT_EQ(KeysLying(), 0);
}

}  // namespace
}  // namespace holdout
