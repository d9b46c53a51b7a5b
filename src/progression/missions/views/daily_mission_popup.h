#pragma once

#include <map>
#include <span>
#include <vector>

#include "gui/framework/base_screen.h"
#include "progression/missions/mission_item_info.h"

namespace holdout {

class DailyChest;
class DailyMissionItem;
class GUIProgressBar;
class RectTransform;
class TextLabelSet;

/// Lists every mission, and shows the day's points with the chests that they unlock.
class DailyMissionPopup final : public BaseScreen {
 public:
  /// The tabs. `Achievement` is the one that lists the daily quests.
  enum class PopupState { Quest = 0, Achievement = 1 };

  struct ChestProgress {
    static void Describe(Fields<ChestProgress>& fields);

    Ref<DailyChest> chest;
    float progressToUnlock = 0;  ///< A share of the bar.
  };

  static void Describe(Fields<DailyMissionPopup>& fields);

  using BaseScreen::Initialize;
  void Initialize(std::span<const MissionItemInfo> dailyMissionInfos);
  void SetItemInitialState(MissionType type, const MissionItemInfo& itemInfo);
  PopupState State() const { return state; }
  void SetState(PopupState value);

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

  void OnAchievementButtonClick() { SetState(PopupState::Achievement); }
  void OnQuestButtonClick() { SetState(PopupState::Quest); }
  void OnExitButtonClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void FillGrid(RectTransform& grid, std::span<const MissionItemInfo> infos, bool isDaily);
  void UpdatePoints() { UpdateChests(UpdateBarProgress()); }
  float UpdateBarProgress();
  void UpdateChests(float dailyProgress);
  void CloneTopBar();

  Ref<SceneObject> enabledAchievementButton;
  Ref<SceneObject> disabledAchievementButton;
  Ref<SceneObject> achievementsRoot;
  Ref<RectTransform> achievementsGrid;
  Ref<SceneObject> enabledQuestButton;
  Ref<SceneObject> disabledQuestButton;
  Ref<SceneObject> questsRoot;
  Ref<RectTransform> questsGrid;
  Ref<SceneObject> allDoneLabel;  ///< Stands in for an empty list of daily quests.
  Ref<TextLabelSet> timerValue;
  float maxDailyPointsAmount = 1;
  Ref<GUIProgressBar> progressBar;
  std::vector<ChestProgress> chestValues;
  Ref<DailyMissionItem> itemTemplate;
  float itemHeight = 0;
  Ref<SceneObject> experienceTargetAnchor;
  Ref<SceneObject> coinsTargetAnchor;

  std::map<MissionType, Ref<DailyMissionItem>> popupItems;
  PopupState state = PopupState::Achievement;
  Ref<SceneObject> topBarScreenClone;
  bool isStale = false;  ///< A chest was opened from here, or the day has turned.
};

}  // namespace holdout
