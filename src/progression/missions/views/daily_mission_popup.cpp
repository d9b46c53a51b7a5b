/*
 * Runs the missions popup: two tabs of rows, a bar of daily points with its chests, and a
 * countdown to the next reset. Initialize builds both lists from one span and then updates the
 * points. While the popup is enabled it listens to MissionsController: a claimed daily item
 * refreshes the points and the copied top bar at once, whereas a change of missions only sets
 * isStale, and OnUpdate rebuilds the lists later. Which chests were seen unlocked or were opened
 * is read from the saved missions data, so chest states can be worked out afresh each time.
 */
#include "progression/missions/views/daily_mission_popup.h"

#include <algorithm>

#include "core/timing/time_span_extension.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/framework/top_bar_screen.h"
#include "gui/labels/text_label_set.h"
#include "gui/widgets/gui_progress_bar.h"
#include "platform/connectivity/http_manager.h"
#include "progression/destroy_children.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/missions/views/daily_mission_item.h"
#include "progression/progress_analytics.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/currency_main_menu_ui.h"

namespace holdout {
namespace {

// Gives a reference into the live save data, so what NoteUnlocked adds to the list becomes part of
// it.
MissionsData& SavedMissions() { return SaveManager::Instance().GetData().GetMissionsData(); }

/// Reports the first time of the day that the chest is seen unlocked.
void NoteUnlocked(const DailyChest& chest) {
  // UpdateChests comes here on every refresh while a chest is unlocked; this list keeps the event
  // from being sent again. The type is added before the name is looked up, so a chest without an
  // analytics name is recorded too.
  std::vector<ChestType>& unlocked = SavedMissions().UnlockedQuestChestIndexes();
  if (std::ranges::count(unlocked, chest.GetChestType()) > 0) return;
  unlocked.push_back(chest.GetChestType());
  if (const auto name = chest.AnalyticsName()) {
    LogProgressEvent(AnalyticsKeys::GAME::FREE_CHEST_REWARD, {{"type_chest", *name}});
  }
}

}  // namespace

void DailyMissionPopup::ChestProgress::Describe(Fields<ChestProgress>& fields) {
  fields.Add("chest", &ChestProgress::chest).Required();
  fields.Add("progressToUnlock", &ChestProgress::progressToUnlock);
}

void DailyMissionPopup::Describe(Fields<DailyMissionPopup>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("enabledAchievementButton", &DailyMissionPopup::enabledAchievementButton).Required();
  fields.Add("disabledAchievementButton", &DailyMissionPopup::disabledAchievementButton).Required();
  fields.Add("achievementsRoot", &DailyMissionPopup::achievementsRoot).Required();
  fields.Add("achievementsGrid", &DailyMissionPopup::achievementsGrid).Required();
  fields.Add("enabledQuestButton", &DailyMissionPopup::enabledQuestButton).Required();
  fields.Add("disabledQuestButton", &DailyMissionPopup::disabledQuestButton).Required();
  fields.Add("questsRoot", &DailyMissionPopup::questsRoot).Required();
  fields.Add("questsGrid", &DailyMissionPopup::questsGrid).Required();
  fields.Add("allDoneLabel", &DailyMissionPopup::allDoneLabel).Required();
  fields.Add("timerValue", &DailyMissionPopup::timerValue).Required();
  fields.Add("maxDailyPointsAmount", &DailyMissionPopup::maxDailyPointsAmount);
  fields.Add("progressBar", &DailyMissionPopup::progressBar).Required();
  fields.Add("chestValues", &DailyMissionPopup::chestValues);
  fields.Add("itemTemplate", &DailyMissionPopup::itemTemplate).Required();
  fields.Add("itemHeight", &DailyMissionPopup::itemHeight);
  fields.Add("experienceTargetAnchor", &DailyMissionPopup::experienceTargetAnchor).Required();
  fields.Add("coinsTargetAnchor", &DailyMissionPopup::coinsTargetAnchor).Required();
  fields.Handler("OnAchievementButtonClick", &DailyMissionPopup::OnAchievementButtonClick);
  fields.Handler("OnQuestButtonClick", &DailyMissionPopup::OnQuestButtonClick);
  fields.Handler("OnExitButtonClick", &DailyMissionPopup::OnExitButtonClick);
}

void DailyMissionPopup::Initialize(std::span<const MissionItemInfo> dailyMissionInfos) {
  isStale = false;
  // Both grids file their rows in this one map, so it is cleared here, once; clearing it in
  // FillGrid would lose the rows of the first grid.
  popupItems.clear();
  FillGrid(*achievementsGrid, dailyMissionInfos, true);
  FillGrid(*questsGrid, dailyMissionInfos, false);
  UpdatePoints();
}

void DailyMissionPopup::FillGrid(RectTransform& grid, std::span<const MissionItemInfo> infos,
                                 bool isDaily) {
  DestroyChildrenNow(grid.Object());
  for (const MissionItemInfo& info : infos) {
    // Both grids walk the whole list and pick their own kind, so the order within a tab is that of
    // the span.
    if (info.isDaily != isDaily) continue;
    DailyMissionItem& item = Instantiate(*itemTemplate, &grid.Object());
    item.SetInfo(info, false);
    item.SetTargetAnchors(*experienceTargetAnchor, *coinsTargetAnchor);
    popupItems[info.missionType] = item;
  }
  // Counts the grid's real children, which is why the old rows must be gone before the new ones
  // are added. Four rows with an itemHeight of 120 give 480.
  grid.SetHeight(static_cast<float>(grid.Object().ChildCount()) * itemHeight);
}

void DailyMissionPopup::SetItemInitialState(MissionType type, const MissionItemInfo& itemInfo) {
  // Looking up a type without a row adds an empty entry to the map, so code that walks popupItems
  // must expect empty references.
  if (DailyMissionItem* item = popupItems[type]) item->SetInitialState(itemInfo);
}

// Each tab has a root and a pair of buttons. For Achievement, the enabled achievement button and
// the disabled quest button are shown, and the quest tab is the mirror image, so exactly one root
// is active.
void DailyMissionPopup::SetState(PopupState value) {
  state = value;
  const bool isDailyTab = state == PopupState::Achievement;
  enabledAchievementButton->SetActive(isDailyTab);
  achievementsRoot->SetActive(isDailyTab);
  disabledAchievementButton->SetActive(!isDailyTab);
  enabledQuestButton->SetActive(!isDailyTab);
  questsRoot->SetActive(!isDailyTab);
  disabledQuestButton->SetActive(isDailyTab);
}

void DailyMissionPopup::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  Object().SetAsLastSibling();
  CloneTopBar();
}

void DailyMissionPopup::Hide(bool animated) {
  BaseScreen::Hide(animated);
  // The copy lives only as long as the popup is shown; the next Show makes a new one.
  DestroyNow(topBarScreenClone.Get());
}

// Closes by way of the screen manager and not by calling Hide directly.
void DailyMissionPopup::OnExitButtonClick() { ManagerInstance().HideScreenByType(Type()); }

// The real bar lies under the dimmer. The copy is our child, so that it stays on top of the dimmer
// when the screens are sorted again.
void DailyMissionPopup::CloneTopBar() {
  // This also runs after claims and rebuilds, so the previous copy is removed first; otherwise
  // copies would pile up.
  DestroyNow(topBarScreenClone.Get());
  auto& clone =
      Instantiate(ManagerInstance().GetScreen<TopBarScreen>(ScreenType::TopBar), &Object());
  // The object is kept and not the TopBarScreen component, since that component is destroyed at
  // the end of this method.
  topBarScreenClone = clone.Object();
  topBarScreenClone->SetActive(true);
  // Has to come before the component is destroyed, as it is a method of that component.
  clone.HidePartsForDailyPopup();
  DestroyNow(clone.GetComponentInChildren<CurrencyMainMenuUI>(true));
  DestroyNow(clone);
}

void DailyMissionPopup::OnEnable() {
  // Each time the popup is enabled it starts on the daily tab, whichever tab was open before.
  SetState(PopupState::Achievement);
  MissionsController& missions = MissionsController::Instance();
  missions.OnDailyItemClaimed.Subscribe(this, &DailyMissionPopup::UpdatePoints);
  missions.OnDailyItemClaimed.Subscribe(this, &DailyMissionPopup::CloneTopBar);
  // Only a flag is set, so several changes before the next update cost one rebuild, and no row is
  // destroyed in the middle of the event.
  missions.OnMissionsChanged.Subscribe(this, [this] { isStale = true; });
}

void DailyMissionPopup::OnDisable() {
  // The controller may already be gone when the popup is disabled, and then there is nothing to
  // leave. Otherwise both events must be left here, or the next OnEnable would subscribe a second
  // time.
  MissionsController* missions = MissionsController::InstanceIfExist();
  if (missions == nullptr) return;
  missions->OnDailyItemClaimed.UnsubscribeAll(this);
  missions->OnMissionsChanged.UnsubscribeAll(this);
}

void DailyMissionPopup::OnUpdate() {
  if (isStale) {
    // Initialize also clears isStale, so the rebuild happens once and not on every frame.
    Initialize(MissionsController::Instance().UpdatedMissionInfos());
    CloneTopBar();
  }
  // Checked on every update because a claimed daily row destroys itself without telling the popup.
  allDoneLabel->SetActive(state == PopupState::Achievement &&
                          achievementsGrid->Object().ChildCount() == 0);
  timerValue->SetText(TimeSpanExtension::ToHHMMSS(MissionsController::Instance().NextDailyReset() -
                                                  HttpManager::Instance().GetTimeHTTP().Time()));
}

// The share is not clamped here: 30 points of 100 give 0.3, and 120 give 1.2.
float DailyMissionPopup::UpdateBarProgress() {
  const float progress =
      static_cast<float>(MissionsController::Instance().DailyPoints()) / maxDailyPointsAmount;
  progressBar->SetProgress(progress);
  return progress;
}

void DailyMissionPopup::UpdateChests(float dailyProgress) {
  for (const auto& [chest, progressToUnlock] : chestValues) {
    // Opened is tested first, because an opened chest normally still meets its threshold and would
    // otherwise show as unlocked again. For a threshold of 0.5, a progress of 0.5 unlocks the
    // chest and 0.4 leaves it locked.
    if (std::ranges::count(SavedMissions().OpenedQuestChestIndexes(), chest->GetChestType()) > 0) {
      chest->SetState(DailyChest::ChestState::Opened);
    } else if (dailyProgress >= progressToUnlock) {
      chest->SetState(DailyChest::ChestState::Unlocked);
      NoteUnlocked(*chest);
    } else {
      chest->SetState(DailyChest::ChestState::Locked);
    }
  }
}

}  // namespace holdout
