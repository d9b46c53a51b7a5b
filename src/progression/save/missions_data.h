#pragma once

#include <optional>
#include <vector>

#include "engine/system/calendar/date_time.h"
#include "progression/chests/chest_type.h"
#include "progression/missions/mission_type.h"

namespace holdout {

template <class T>
class Fields;

/// The progress of one mission.
struct MissionValue {
  static void Describe(Fields<MissionValue>& fields);

  MissionType missionType{};
  int currentValue = 0;
  int currentLevel = 0;     ///< How often it has been completed.
  bool isAchieved = false;  ///< Completed, and not yet claimed.
  bool isAvaliable = true;
};

/// The saved state of quests and achievements. Each setter writes the save file; changes made in
/// place wait for the next save.
class MissionsData {
 public:
  using ItemIndexes = std::vector<std::vector<int>>;

  static void Describe(Fields<MissionsData>& fields);
  /// No counter, level or sum of points below zero. Levels past a mission's table are the
  /// settings' to cut, as only they know the table.
  void RepairAfterLoading();

  /// Empty in a new save.
  std::optional<std::vector<MissionValue>>& MissionValues() { return missionValues; }
  void SetMissionValues(std::vector<MissionValue> value);
  /// For each set of daily items on the map, the spots chosen. Empty in a new save.
  std::optional<ItemIndexes>& DailyQuestItemsIndexes() { return dailyQuestItemsIndexes; }
  void SetDailyQuestItemsIndexes(std::optional<ItemIndexes> value);

  std::vector<ChestType>& UnlockedQuestChestIndexes();
  void SetUnlockedQuestChestIndexes(std::vector<ChestType> value);
  std::vector<ChestType>& OpenedQuestChestIndexes();
  void SetOpenedQuestChestIndexes(std::vector<ChestType> value);

  DateTime DailyQuestUpdateTime() const { return dailyQuestUpdateTime; }
  void SetDailyQuestUpdateTime(DateTime value);
  int DailyPoints() const { return dailyPoints; }
  void SetDailyPoints(int value);

 private:
  std::optional<std::vector<MissionValue>> missionValues;
  std::optional<ItemIndexes> dailyQuestItemsIndexes;
  std::optional<std::vector<ChestType>> unlockedQuestChestIndexes;
  std::optional<std::vector<ChestType>> openedQuestChestIndexes;
  DateTime dailyQuestUpdateTime;
  int dailyPoints = 0;
};

}  // namespace holdout
