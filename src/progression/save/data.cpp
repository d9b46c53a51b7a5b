/*
 * Names the saved fields of the save data and brings loaded counters back in range. Data is the
 * root: it describes six sections, each with its own Describe, and its repair calls that of the
 * player, mission and game event sections while raising the statistics itself. Settings and system
 * data stay as they were loaded.
 */
#include "progression/save/data.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace holdout {

void StatisticsData::Describe(Fields<StatisticsData>& fields) {
  fields.Add("IronSourceVideoShowsCount", &StatisticsData::IronSourceVideoShowsCount);
  fields.Add("SessionsCount", &StatisticsData::SessionsCount);
  fields.Add("MatchesCount", &StatisticsData::MatchesCount);
  fields.Add("CreatedChestsCount", &StatisticsData::CreatedChestsCount);
  fields.Add("OpenedChestsCount", &StatisticsData::OpenedChestsCount);
}

double StatisticsData::GetSecondsFromStart() const {
  // Goes by the wall clock, so a device clock changed during play shifts the result.
  return (DateTime::UtcNow() - StartApplicationTime).TotalSeconds();
}

void SettingsData::Describe(Fields<SettingsData>& fields) {
  fields.Add("inputType", &SettingsData::inputType);
}

void SettingsData::SetInputType(InputControllerType value) {
  // Setting the same scheme again raises no event. For a new one the field is stored first, so a
  // listener that reads InputType() already gets the new value.
  if (inputType == value) return;
  inputType = value;
  OnInputTypeChanged(value);
}

std::string SettingsData::GetInputTypeName() const {
  if (inputType == InputControllerType::SingleStick) return "singlestick";
  if (inputType == InputControllerType::DoubleAutoSticks) return "doublestick";
  return "";
}

void SystemData::Describe(Fields<SystemData>& fields) {
  fields.Add("scheduledNotifications", &SystemData::scheduledNotifications);
}

void Data::RepairAfterLoading() {
  playerData.RepairAfterLoading();
  // A loaded count of -3 becomes 0. A new counter has to be added to this list as well as to
  // Describe.
  for (int* count : {&statisticsData.IronSourceVideoShowsCount, &statisticsData.SessionsCount,
                     &statisticsData.MatchesCount, &statisticsData.CreatedChestsCount,
                     &statisticsData.OpenedChestsCount}) {
    *count = std::max(*count, 0);
  }
  missionsData.RepairAfterLoading();
  gameEventData.RepairAfterLoading();
}

void Data::Describe(Fields<Data>& fields) {
  fields.Add("playerData", &Data::playerData);
  fields.Add("statisticsData", &Data::statisticsData);
  fields.Add("settingsData", &Data::settingsData);
  fields.Add("missionsData", &Data::missionsData);
  fields.Add("gameEventData", &Data::gameEventData);
  fields.Add("systemData", &Data::systemData);
}

}  // namespace holdout
