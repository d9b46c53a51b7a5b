/*
 * Turns reports of progress into completed missions, pays for them when the player claims, and
 * renews the daily quests by server time. A report changes the saved record and may mark it
 * achieved; the claim later clears that mark, pays, and checks whether the next level is already
 * reached. Progress lives in the save file, so the methods work on references to its records.
 * OnCreate has to match those records to the settings before anything else looks one up.
 */
#include "progression/missions/missions_controller.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/main_menu_screen.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/missions/pickups/daily_quest_items.h"
#include "progression/missions/views/daily_mission.h"
#include "progression/missions/views/daily_mission_item.h"
#include "progression/missions/views/daily_mission_popup.h"
#include "progression/progress_analytics.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/currency_controller.h"
#include "progression/utc_stamp.h"

namespace holdout {
namespace {

using Mission = MissionSettings::MissionDescription;

constexpr double kHoursPerReset = 24;

MissionsData& SavedMissions() { return SaveManager::Instance().GetData().GetMissionsData(); }

DailyMissionPopup& Popup() {
  return GUIManager::Instance().GetScreen<DailyMissionPopup>(ScreenType::DailyMissionPopup);
}

/// A daily quest is done by passing any of its thresholds; the others take theirs in turn.
bool HasReachedThreshold(const Mission& mission, const MissionValue& record, int previousValue) {
  if (mission.isDaily) {
    // Looks for a threshold crossed by this very change. With {10, 20}, going from 8 to 12
    // completes the quest, while going from 12 to 15 does not. Passing both at once still counts
    // as one completion.
    return std::ranges::any_of(mission.valuesToComplete, [&](int threshold) {
      return threshold != 0 && previousValue < threshold && threshold <= record.currentValue;
    });
  }
  // The level is checked first because ThresholdAt repeats the last threshold for levels beyond
  // the list; without the check, a finished achievement would complete again and again.
  return record.currentLevel < std::ssize(mission.valuesToComplete) &&
         record.currentValue >= mission.ThresholdAt(record.currentLevel);
}

// Completion raises the level before the reward is claimed, so an achieved mission steps back one.
// With {10, 50}, it shows 10 until the claim and 50 after it. A daily quest shows the first
// threshold that its counter has not exceeded: with {10, 20}, 12 shows 20, and 25 also shows 20,
// because the index past the end reads as the last.
int ShownThreshold(const Mission& mission, const MissionValue& record) {
  if (!mission.isDaily)
    return mission.ThresholdAt(record.currentLevel - (record.isAchieved ? 1 : 0));
  const auto& thresholds = mission.valuesToComplete;
  const auto next =
      std::ranges::find_if(thresholds, [&](int each) { return each >= record.currentValue; });
  return mission.ThresholdAt(static_cast<int>(next - thresholds.begin()));
}

AnalyticsParameters EventParameters(const Mission& mission, const MissionValue& record) {
  const std::string name(MissionSettings::AnalyticsName(mission.missionType));
  if (mission.isDaily) return {{"type_daily", name}};
  return {{"type_achievement", name}, {"lvl_achievement", record.currentLevel + 1}};
}

// An achievement keeps its counter, since its thresholds measure the running total: with {10, 50},
// 40 more are needed after the first. The level is left alone for both kinds.
void ResetMission(const Mission& mission, MissionValue& record, bool isAvaliable) {
  if (mission.isDaily) record.currentValue = 0;
  record.isAchieved = false;
  record.isAvaliable = isAvaliable;
}

}  // namespace

void MissionsController::Describe(Fields<MissionsController>& fields) {
  fields.Add("missionSettings", &MissionsController::missionSettings).Required();
}

void MissionsController::OnCreate() {
  SingletonScenelet::OnCreate();
  // Comes before the time handler is added, because a daily reset looks up a record for each daily
  // quest.
  Settings().UpdateMissionsInSaves();
  HttpManager::Instance().AddTimeHandler(*this);
}

const MissionSettings& MissionsController::Settings() const {
  if (!missionSettings)
    throw std::logic_error("The missions controller was not made from its template");
  return *missionSettings;
}

const Mission& MissionsController::DescriptionOf(MissionType type) const {
  const Mission* mission = Settings().GetMissionDescription(type);
  if (mission == nullptr) throw std::logic_error("There is no mission " + EnumName(type));
  return *mission;
}

// There is no check for a missing record; the save update in OnCreate provides one for each
// mission. The reference points into the saved vector, so it must not be held across anything that
// replaces or resizes that vector.
MissionValue& MissionsController::RecordOf(const Mission& mission) const {
  return *std::ranges::find(Settings().MissionValues(), mission.missionType,
                            &MissionValue::missionType);
}

void MissionsController::AddValue(MissionType type, int value, int conditionalValue) {
  const Mission* mission = Settings().GetMissionDescription(type);
  // An unknown type counts from 0 here and is left for SetValue to log.
  SetValue(type, (mission != nullptr ? RecordOf(*mission).currentValue : 0) + value,
           conditionalValue);
}

void MissionsController::SetValue(MissionType type, int value, int conditionalValue) {
  const Mission* mission = Settings().GetMissionDescription(type);
  if (mission == nullptr) return CustomDebug::Log("NO DATA IN MISSION SETTINGS!");

  MissionValue& record = RecordOf(*mission);
  const int previousValue = record.currentValue;
  // The condition is the one for the current level: with {3, 5} at level 1, a report must carry at
  // least 5 to count. Without conditions every report counts.
  const bool counts = mission->conditionalValues.empty() ||
                      conditionalValue >= mission->ConditionAt(record.currentLevel);
  // A daily quest stops counting while its reward waits. An achievement goes on, so progress made
  // before the claim is kept for the next level.
  const bool isFrozen = mission->isDaily && record.isAchieved;
  if (counts && !isFrozen) record.currentValue = value;

  TryToComplete(*mission, record, previousValue);
  OnMissionsChanged();
}

// Completes at most one level per call. If the counter has passed several achievement thresholds,
// the following one is found when the claim calls this again.
void MissionsController::TryToComplete(const Mission& mission, MissionValue& record,
                                       int previousValue) {
  if (!record.isAvaliable || record.isAchieved) return;
  if (!HasReachedThreshold(mission, record, previousValue)) return;

  record.isAchieved = true;
  ++record.currentLevel;
  CustomDebug::Log("Mission LEVEL UP");
  LogProgressEvent(mission.isDaily ? AnalyticsKeys::GAME::DAILY_COMPLETE
                                   : AnalyticsKeys::GAME::ACHIEVEMENT_COMPLETE,
                   EventParameters(mission, record));
  GetDailyMission().SetAchieved(mission.missionType);
  // Each finished daily quest advances the quest for finishing them all, which is excluded here so
  // that it does not count itself. The nested report raises OnMissionsChanged before the outer one
  // does.
  if (mission.isDaily && mission.missionType != MissionType::GetAllDailyQuestsDaily) {
    AddValue(MissionType::GetAllDailyQuestsDaily, 1);
  }
}

bool MissionsController::IsMissionAvaliable(MissionType type) const {
  const MissionValue& record = RecordOf(DescriptionOf(type));
  return record.isAvaliable && !record.isAchieved;
}

bool MissionsController::IsMissionDaily(MissionType type) const {
  return DescriptionOf(type).isDaily;
}

int MissionsController::DailyPoints() const { return SavedMissions().DailyPoints(); }

bool MissionsController::ApplyAchievement(DailyMissionItem& item, bool isPopupVisible) {
  const Mission& mission = DescriptionOf(item.GetMissionType());
  MissionValue& record = RecordOf(mission);
  // The claim clears this mark, so a second claim of the same reward ends here without paying.
  if (!record.isAchieved) return false;

  // Marked as taken before it pays, so that nothing in the payment can see it as still due.
  ResetMission(mission, record, !mission.isDaily);
  ApplyReward(mission, item);
  LogProgressEvent(mission.isDaily ? AnalyticsKeys::GAME::GET_DAILY_REWARD
                                   : AnalyticsKeys::GAME::GET_ACHIEVEMENT_REWARD,
                   EventParameters(mission, record),
                   {{"place", isPopupVisible ? "popup" : "menu"}});
  // The counter may have passed the next threshold while this reward was waiting.
  TryToComplete(mission, record, record.currentValue);
  // Drawn after the check for the next level, so an achievement that is due again appears as
  // achieved at once.
  UpdateMissionUI(mission, isPopupVisible);
  SaveManager::Instance().SaveData();
  return true;
}

void MissionsController::ApplyReward(const Mission& mission, DailyMissionItem& item) {
  // Points are added whichever kind of reward follows. A chest replaces the currency: the gold and
  // gems in the mission's row are not paid then.
  SavedMissions().SetDailyPoints(DailyPoints() + mission.dailyPoints);
  if (mission.rewardType == MissionSettings::RewardType::Chest) {
    ChestController::Instance().OpenChestWithoutTimeout(
        CardsChestController::Instance().GetMissionChest());
  } else {
    const auto& reward = Settings().GetCurrencyRewardValue(mission.missionType);
    CurrencyController::Instance().AddGold(reward.goldAmount);
    CurrencyController::Instance().AddGem(reward.gemsAmount);
    item.ApplyEffects(reward.gemsAmount, reward.goldAmount);
  }
  OnDailyItemClaimed();
}

void MissionsController::UpdateMissionUI(const Mission& mission, bool isPopupVisible) {
  // A claimed daily quest leaves the main menu panel and the popup is not told. An achievement
  // stays and is redrawn with its new level.
  if (mission.isDaily) return GetDailyMission().RemoveDailyMission(mission.missionType);
  const MissionItemInfo info = FormItemInfo(mission, RecordOf(mission));
  GetDailyMission().SetInitialState(mission.missionType, info);
  if (isPopupVisible) Popup().SetItemInitialState(mission.missionType, info);
}

std::vector<MissionItemInfo> MissionsController::UpdatedMissionInfos() const {
  std::vector<MissionItemInfo> infos;
  for (const MissionValue& record : Settings().SortedMissionValues()) {
    // Daily quests already claimed are unavailable until the next reset and so are left out.
    if (record.isAvaliable)
      infos.push_back(FormItemInfo(DescriptionOf(record.missionType), record));
  }
  return infos;
}

std::vector<MissionItemInfo> MissionsController::UpdatedMainMenuMissionInfos() const {
  std::vector<MissionItemInfo> infos = UpdatedMissionInfos();
  std::erase_if(infos, [](const MissionItemInfo& info) { return !info.isShownInMainMenu; });
  return infos;
}

MissionItemInfo MissionsController::FormItemInfo(const Mission& mission,
                                                 const MissionValue& record) const {
  const auto& reward = Settings().GetCurrencyRewardValue(mission.missionType);
  // The description is a format string from content, so it can be checked only when it runs; a
  // malformed one makes fmt throw.
  return {
      .missionType = mission.missionType,
      .header = mission.header,
      .description =
          fmt::format(fmt::runtime(mission.description), record.currentValue,
                      ShownThreshold(mission, record), mission.ConditionAt(record.currentLevel)),
      .isAchieved = record.isAchieved,
      .isDaily = mission.isDaily,
      .goldReward = reward.goldAmount,
      .gemsReward = reward.gemsAmount,
      .isShownInMainMenu = mission.isShownInMainMenu,
  };
}

void MissionsController::ShowPopup() {
  Popup().Initialize(UpdatedMissionInfos());
  GUIManager::Instance().ShowScreenByType(ScreenType::DailyMissionPopup);
}

DailyMission& MissionsController::GetDailyMission() const {
  return GUIManager::Instance().GetScreen<MainMenuScreen>(ScreenType::MainMenu).GetDailyMission();
}

void MissionsController::TryToUpdateDailyQuestItemsInLocation() {
  const Location* location = LocationManager::CurrentLocation();
  // The flag stays set while there is no location, so a reset that happens in the menu takes
  // effect on the first call made inside one.
  if (!shouldUpdateItemsInLocation || location == nullptr) return;
  location->GetDailyQuestItemsContainer().RandomizeItems();
  shouldUpdateItemsInLocation = false;
}

DateTime MissionsController::LastDailyReset() const {
  return AsUtc(SavedMissions().DailyQuestUpdateTime());
}

DateTime MissionsController::NextDailyReset() const {
  return LastDailyReset().AddHours(kHoursPerReset);
}

void MissionsController::UpdateTime(DateTime utc) {
  MissionsData& saved = SavedMissions();
  // A reset stamped by a clock that ran ahead counts as one now, and the next comes a day later.
  if (LastDailyReset() > utc) {
    saved.SetDailyQuestUpdateTime(utc);
    return;
  }
  // The day runs from the moment of the last reset, not from a fixed hour. If that was 10:00 and
  // the next time arrives at 13:00 the day after, the following reset is due at 13:00.
  if (utc < NextDailyReset()) return;

  // A reward not claimed by now is lost, because the reset clears the achieved mark together with
  // the counter.
  for (const Mission& mission : Settings().MissionDescriptions()) {
    if (mission.isDaily) ResetMission(mission, RecordOf(mission), true);
  }
  saved.OpenedQuestChestIndexes().clear();
  saved.UnlockedQuestChestIndexes().clear();
  // With no draw saved, the container makes a new one when next asked, even if the flag below is
  // lost in a restart.
  saved.DailyQuestItemsIndexes().reset();
  shouldUpdateItemsInLocation = true;
  // These two write the file. The time goes last, so that a reset that is cut short runs again.
  saved.SetDailyPoints(0);
  saved.SetDailyQuestUpdateTime(utc);

  // Follows the changes to the records, so the panel is filled with the renewed quests.
  GetDailyMission().UpdateItems(UpdatedMainMenuMissionInfos());
  OnMissionsChanged();
}

}  // namespace holdout
