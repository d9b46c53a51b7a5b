/*
 * Stores quest and achievement progress, with every setter going through StoreAndSave. Values that
 * a new save lacks are optionals: the two chest lists are created when first read, while mission
 * values and item indexes are handed out as optionals for the caller to check. The repair after
 * loading changes the fields directly and so causes no save.
 */
#include "progression/save/missions_data.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

// The field is assigned before the save so that the file gets the new value. SaveData belongs to
// the manager, not to this object, so each call is a save of its own and three setters in a row
// make three.
template <class Field, class Value>
void StoreAndSave(Field& field, Value value) {
  field = std::move(value);
  SaveManager::Instance().SaveData();
}

// An empty optional gets an empty list, and the reference points into the member, so callers can
// add to it in place. After the first read, a list that was never set can no longer be told from
// an empty one.
std::vector<ChestType>& MadeOnFirstRead(std::optional<std::vector<ChestType>>& list) {
  return list ? *list : list.emplace();
}

}  // namespace

void MissionValue::Describe(Fields<MissionValue>& fields) {
  fields.Add("missionType", &MissionValue::missionType);
  fields.Add("currentValue", &MissionValue::currentValue);
  fields.Add("currentLevel", &MissionValue::currentLevel);
  fields.Add("isAchieved", &MissionValue::isAchieved);
  fields.Add("isAvaliable", &MissionValue::isAvaliable);
}

void MissionsData::Describe(Fields<MissionsData>& fields) {
  fields.Add("missionValues", &MissionsData::missionValues);
  fields.Add("dailyQuestItemsIndexes", &MissionsData::dailyQuestItemsIndexes);
  fields.Add("unlockedQuestChestIndexes", &MissionsData::unlockedQuestChestIndexes);
  fields.Add("openedQuestChestIndexes", &MissionsData::openedQuestChestIndexes);
  fields.Add("dailyQuestUpdateTime", &MissionsData::dailyQuestUpdateTime);
  fields.Add("dailyPoints", &MissionsData::dailyPoints);
}

void MissionsData::RepairAfterLoading() {
  dailyPoints = std::max(dailyPoints, 0);
  // The points exist in any save and are repaired above; the records are there only once missions
  // have been set.
  if (!missionValues) return;
  for (MissionValue& record : *missionValues) {
    record.currentValue = std::max(record.currentValue, 0);
    record.currentLevel = std::max(record.currentLevel, 0);
  }
}

void MissionsData::SetMissionValues(std::vector<MissionValue> value) {
  StoreAndSave(missionValues, std::move(value));
}

// Takes an optional, so passing nothing puts the indexes back to the state of a new save.
void MissionsData::SetDailyQuestItemsIndexes(std::optional<ItemIndexes> value) {
  StoreAndSave(dailyQuestItemsIndexes, std::move(value));
}

std::vector<ChestType>& MissionsData::UnlockedQuestChestIndexes() {
  return MadeOnFirstRead(unlockedQuestChestIndexes);
}

void MissionsData::SetUnlockedQuestChestIndexes(std::vector<ChestType> value) {
  StoreAndSave(unlockedQuestChestIndexes, std::move(value));
}

std::vector<ChestType>& MissionsData::OpenedQuestChestIndexes() {
  return MadeOnFirstRead(openedQuestChestIndexes);
}

void MissionsData::SetOpenedQuestChestIndexes(std::vector<ChestType> value) {
  StoreAndSave(openedQuestChestIndexes, std::move(value));
}

void MissionsData::SetDailyQuestUpdateTime(DateTime value) {
  StoreAndSave(dailyQuestUpdateTime, value);
}

void MissionsData::SetDailyPoints(int value) { StoreAndSave(dailyPoints, value); }

}  // namespace holdout
