#pragma once

namespace holdout {

/// The daily quests and the achievements. The numbers are saved.
enum class MissionType {
  PickUpItemsOnLocationDaily = 0,
  KillEnemiesDaily = 1,
  OpenChestsDaily = 2,
  UpgradeCharacterDaily = 3,
  PickUpKeysFromChestsDaily = 4,
  GetAllDailyQuestsDaily = 5,
  GetFirstPlaceAchievement = 6,
  KillEnemiesAchievement = 7,
  OpenChestsAchievement = 8,
  GetLevelUpAchievement = 9,
  UpgradeCharactersAchievement = 10,
  UnlockNewCharactersAchievement = 11,
  PickUpCoinsOnLocationAchievement = 12,
};

}  // namespace holdout
