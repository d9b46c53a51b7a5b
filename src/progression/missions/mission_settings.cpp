/*
 * Joins the daily quests, the achievements and the main quest into one list, and keeps the saved
 * progress records in step with it. OnLoaded builds that list from the fields filled by content,
 * so lookups by type and the save update depend on it having run. The settings hold no progress of
 * their own: const methods reach the records through the save manager and can still hand them out
 * for change. UpdateMissionsInSaves has to come before the methods that read the records, because
 * they expect one for each mission.
 */
#include "progression/missions/mission_settings.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/content/fields.h"
#include "progression/save/save_manager.h"

namespace holdout {
namespace {

MissionsData& SavedMissions() { return SaveManager::Instance().GetData().GetMissionsData(); }

// The empty list is handled first, since clamping to an upper bound of -1 would be undefined. With
// {5, 10, 20}, level 1 gives 10, level 3 gives 20 and level -1 gives 5.
int AtLevel(const std::vector<int>& values, int level) {
  if (values.empty()) return 0;
  return values[std::clamp(level, 0, static_cast<int>(values.size()) - 1)];
}

}  // namespace

void MissionSettings::MissionDescription::Describe(Fields<MissionDescription>& fields) {
  fields.Add("missionType", &MissionDescription::missionType);
  fields.Add("header", &MissionDescription::header);
  fields.Add("description", &MissionDescription::description);
  fields.Add("valuesToComplete", &MissionDescription::valuesToComplete);
  fields.Add("conditionalValues", &MissionDescription::conditionalValues);
  fields.Add("isShownInMainMenu", &MissionDescription::isShownInMainMenu);
  fields.Add("dailyPoints", &MissionDescription::dailyPoints);
  fields.Add("rewardType", &MissionDescription::rewardType);
}

int MissionSettings::MissionDescription::ThresholdAt(int level) const {
  return AtLevel(valuesToComplete, level);
}

int MissionSettings::MissionDescription::ConditionAt(int level) const {
  return AtLevel(conditionalValues, level);
}

void MissionSettings::CurrecyRewardValue::Describe(Fields<CurrecyRewardValue>& fields) {
  fields.Add("gemsAmount", &CurrecyRewardValue::gemsAmount);
  fields.Add("goldAmount", &CurrecyRewardValue::goldAmount);
}

void MissionSettings::Describe(Fields<MissionSettings>& fields) {
  fields.Add("mainQuestDescription", &MissionSettings::mainQuestDescription);
  fields.Add("dailyQuestDescriptions", &MissionSettings::dailyQuestDescriptions);
  fields.Add("achievementDescriptions", &MissionSettings::achievementDescriptions);
  fields.Add("currecyRewardValues", &MissionSettings::currecyRewardValues);
}

void MissionSettings::OnLoaded() {
  // The daily flag is not a content field. It follows from the list a mission came from, so it is
  // set on the copies before the other missions join them.
  unitedMissionsArray = dailyQuestDescriptions;
  for (MissionDescription& daily : unitedMissionsArray) daily.isDaily = true;
  std::ranges::copy(achievementDescriptions, std::back_inserter(unitedMissionsArray));
  unitedMissionsArray.push_back(mainQuestDescription);

  // Missions that pay with a chest need a reward row too, because the row is also read to describe
  // a mission in the lists.
  for (const MissionDescription& mission : unitedMissionsArray) {
    if (currecyRewardValues.Contains(mission.missionType)) continue;
    throw ContentError(EnumName(mission.missionType) + " has no reward row");
  }
}

std::string_view MissionSettings::AnalyticsName(MissionType type) {
  // The position in this array is the number of the mission type, so both must keep the same
  // order. A type beyond the end makes at() throw.
  static constexpr std::array MISSIONS_NAMES_BY_TYPE = {"PICKUP ITEMS",
                                                        "DAILY FRAGS",
                                                        "OPEN CHEST",
                                                        "UPGRADE CHARACTER",
                                                        "PICKUP KEY",
                                                        "REVARD FOR ALL DAILY QUESTS",
                                                        "WINNER",
                                                        "KILLER",
                                                        "CHESTS",
                                                        "NEXT LEVEL",
                                                        "UPGRADE CHARACTER",
                                                        "MAIN MISSION",
                                                        "FIND COINS"};
  return MISSIONS_NAMES_BY_TYPE.at(static_cast<std::size_t>(type));
}

const MissionSettings::MissionDescription* MissionSettings::GetMissionDescription(
    MissionType type) const {
  // The pointer leads into the joined list and is good only until that list is rebuilt. If a type
  // occurs twice, the first entry wins.
  const auto found = std::ranges::find(unitedMissionsArray, type, &MissionDescription::missionType);
  return found != unitedMissionsArray.end() ? &*found : nullptr;
}

const MissionSettings::CurrecyRewardValue& MissionSettings::GetCurrencyRewardValue(
    MissionType type) const {
  return currecyRewardValues.At(type);
}

std::vector<MissionValue>& MissionSettings::MissionValues() const {
  // Throws if the save file has no list of records yet.
  return SavedMissions().MissionValues().value();
}

std::vector<MissionValue> MissionSettings::SortedMissionValues() const {
  // Sorting works on a copy, so the order in the save file stays as it was. Missions with equal
  // keys keep their saved order.
  std::vector<MissionValue> values = MissionValues();
  std::ranges::stable_sort(values, std::greater(),
                           [this](const MissionValue& value) { return SortKey(value); });
  return values;
}

float MissionSettings::SortKey(const MissionValue& value) const {
  if (value.missionType == mainQuestDescription.missionType)
    return std::numeric_limits<float>::max();
  if (value.isAchieved) return 1;
  // The description is used without a null check, which relies on the save update having dropped
  // records of unknown types. A counter of 3 with a threshold of 12 gives 0.25. A threshold of 0
  // is raised to 1 to avoid dividing by zero.
  const int threshold = GetMissionDescription(value.missionType)->ThresholdAt(value.currentLevel);
  return static_cast<float>(value.currentValue) / static_cast<float>(std::max(threshold, 1));
}

void MissionSettings::UpdateMissionsInSaves() const {
  const auto saved = SavedMissions().MissionValues().value_or(std::vector<MissionValue>());
  std::vector<MissionValue> wanted;
  // Only types in the settings are carried over, so records of removed missions vanish and new
  // missions start with a fresh record.
  for (const MissionDescription& mission : unitedMissionsArray) {
    const auto found = std::ranges::find(saved, mission.missionType, &MissionValue::missionType);
    wanted.push_back(found != saved.end() ? *found
                                          : MissionValue{.missionType = mission.missionType});
    // Past the last level an achievement is done; a larger number is damage.
    const int lastLevel = static_cast<int>(mission.valuesToComplete.size());
    wanted.back().currentLevel = std::clamp(wanted.back().currentLevel, 0, lastLevel);
  }
  // Compares the types without regard to order, so a mere reordering of the content causes no
  // write. The wanted list holds at least the main quest, so a save without records always
  // differs.
  const bool hasSameTypes = std::ranges::is_permutation(
      saved, wanted, {}, &MissionValue::missionType, &MissionValue::missionType);
  // A type absent from the save passes here, since the comparison of types has already caught it.
  const bool hasSameLevels = std::ranges::all_of(wanted, [&saved](const MissionValue& record) {
    const auto found = std::ranges::find(saved, record.missionType, &MissionValue::missionType);
    return found == saved.end() || found->currentLevel == record.currentLevel;
  });
  if (!hasSameTypes || !hasSameLevels) SavedMissions().SetMissionValues(std::move(wanted));
}

}  // namespace holdout
