#pragma once

#include <memory>
#include <vector>

#include "core/singletons/singleton_scenelet.h"
#include "platform/connectivity/i_http_handler.h"
#include "progression/missions/mission_item_info.h"
#include "progression/missions/mission_settings.h"

namespace holdout {

class DailyMission;
class DailyMissionItem;

/// Counts progress on quests and achievements, pays their rewards, and renews the quests daily.
class MissionsController final : public SingletonScenelet<MissionsController>, public IHTTPHandler {
 public:
  static void Describe(Fields<MissionsController>& fields);

  /// After every reward.
  Event<> OnDailyItemClaimed;
  /// After a report of progress, and after the daily reset.
  Event<> OnMissionsChanged;

  void AddValue(MissionType type, int value, int conditionalValue = 0);
  void SetValue(MissionType type, int value, int conditionalValue = 0);
  /// Still to be done today.
  bool IsMissionAvaliable(MissionType type) const;
  bool IsMissionDaily(MissionType type) const;
  int DailyPoints() const;

  /// Pays the item's reward; false when there is none to claim.
  bool ApplyAchievement(DailyMissionItem& item, bool isPopupVisible);
  std::vector<MissionItemInfo> UpdatedMissionInfos() const;
  std::vector<MissionItemInfo> UpdatedMainMenuMissionInfos() const;
  void ShowPopup();
  /// The main menu's panel.
  DailyMission& GetDailyMission() const;

  /// Draws new spots for the current location's quest items if the day has changed.
  void TryToUpdateDailyQuestItemsInLocation();
  /// The server time, in UTC.
  void UpdateTime(DateTime utc) override;
  /// In UTC; a day after the last reset.
  DateTime NextDailyReset() const;

 private:
  using Description = MissionSettings::MissionDescription;

  /// In UTC, read as stamps without a zone were meant.
  DateTime LastDailyReset() const;

  void OnCreate() override;
  const MissionSettings& Settings() const;
  MissionValue& RecordOf(const Description& mission) const;
  const Description& DescriptionOf(MissionType type) const;
  void TryToComplete(const Description& mission, MissionValue& record, int previousValue);
  void ApplyReward(const Description& mission, DailyMissionItem& item);
  void UpdateMissionUI(const Description& mission, bool isPopupVisible);
  MissionItemInfo FormItemInfo(const Description& mission, const MissionValue& record) const;

  std::shared_ptr<MissionSettings> missionSettings;

  bool shouldUpdateItemsInLocation = false;
};

}  // namespace holdout
