/*
 * Lays out a folding panel of missions, one row for each mission type, and animates the panel's
 * size. UpdateItems replaces the rows and files them in a map; later calls find a row there
 * through FindItem and do nothing where it is missing. The grid's height follows the size of that
 * map, so FitGrid has to run after each change to it. A click on the fold button only turns the
 * direction round and marks the size as dirty, and OnUpdate then moves it along the curves until
 * expandTime has passed.
 */
#include "progression/missions/views/daily_mission.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "progression/destroy_children.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/views/daily_mission_item.h"

namespace holdout {

void DailyMission::Describe(Fields<DailyMission>& fields) {
  fields.Add("itemTemplate", &DailyMission::itemTemplate).Required();
  fields.Add("scrollContainer", &DailyMission::scrollContainer).Required();
  fields.Add("minSize", &DailyMission::minSize);
  fields.Add("maxSize", &DailyMission::maxSize);
  fields.Add("expandTime", &DailyMission::expandTime);
  fields.Add("horizontalExpandCurve", &DailyMission::horizontalExpandCurve);
  fields.Add("verticalExpandCurve", &DailyMission::verticalExpandCurve);
  fields.Add("horizontalCloseCurve", &DailyMission::horizontalCloseCurve);
  fields.Add("verticalCloseCurve", &DailyMission::verticalCloseCurve);
  fields.Add("expandScrollButton", &DailyMission::expandScrollButton).Required();
  fields.Add("itemsGrid", &DailyMission::itemsGrid).Required();
  fields.Add("dailyItemHeight", &DailyMission::dailyItemHeight);
  fields.Add("experienceTargetAnchor", &DailyMission::experienceTargetAnchor).Required();
  fields.Add("coinsTargetAnchor", &DailyMission::coinsTargetAnchor).Required();
  fields.Handler("OnExpandScrollButtonClick", &DailyMission::OnExpandScrollButtonClick);
  fields.Handler("OnExpandPopupButtonClick", &DailyMission::OnExpandPopupButtonClick);
}

void DailyMission::UpdateItems(std::span<const ItemInfo> itemInfos) {
  DestroyChildrenNow(itemsGrid->Object());
  dailyMissionItems.clear();
  for (const ItemInfo& info : itemInfos) {
    DailyMissionItem& item = Instantiate(*itemTemplate, &itemsGrid->Object());
    // The map is still empty for the first entry alone, which is how that row becomes the main
    // quest; the row must therefore be filed after this call.
    item.SetInfo(info, dailyMissionItems.empty());
    item.SetTargetAnchors(*experienceTargetAnchor, *coinsTargetAnchor);
    dailyMissionItems[info.missionType] = item;
  }
  FitGrid();
}

void DailyMission::FitGrid() {
  // With the default height of 180, three rows give 540, and an empty list gives 0.
  itemsGrid->SetHeight(static_cast<float>(dailyMissionItems.size()) * dailyItemHeight);
}

DailyMissionItem* DailyMission::FindItem(MissionType type) const {
  const auto found = dailyMissionItems.find(type);
  return found != dailyMissionItems.end() ? found->second.Get() : nullptr;
}

void DailyMission::RemoveDailyMission(MissionType type) {
  DailyMissionItem* item = FindItem(type);
  if (item == nullptr) return;
  Destroy(item->Object());
  // The entry has to leave the map before FitGrid, which counts entries and not the grid's
  // children.
  dailyMissionItems.erase(type);
  FitGrid();
}

void DailyMission::SetInitialState(MissionType type, const ItemInfo& itemInfo) {
  if (DailyMissionItem* item = FindItem(type)) item->SetInitialState(itemInfo);
}

void DailyMission::SetAchieved(MissionType type) {
  if (DailyMissionItem* item = FindItem(type)) item->SetAchieved();
}

void DailyMission::OnExpandScrollButtonClick() {
  // A click during the animation restarts the clock, so the new direction takes its full
  // expandTime.
  currentTime = 0;
  isDirty = true;
  isExpanding = !isExpanding;
  expandScrollButton->SetLocalScale({isExpanding ? 1 : -1, 1, 1});
  // Unfolding brings the list back to its top and keeps its horizontal position.
  if (isExpanding) itemsGrid->SetAnchoredPosition({itemsGrid->AnchoredPosition().x, 0});
}

void DailyMission::OnExpandPopupButtonClick() { MissionsController::Instance().ShowPopup(); }

void DailyMission::OnUpdate() {
  if (isDirty) SetScrollBarSize(CustomDeltaTime());
}

void DailyMission::SetScrollBarSize(float deltaTime) {
  currentTime += deltaTime;
  isDirty = currentTime < expandTime;
  // The last step uses exactly 1, however far the frame overshot. With an expandTime of 0.5, a
  // time of 0.4 gives 0.8, while 0.6 gives 1 and ends the animation. An expandTime of 0 goes
  // straight to 1 and never divides.
  const float done = isDirty ? currentTime / expandTime : 1;
  // The closing curves are read backwards, from 1 down to 0, so like the expanding ones they give
  // the share of the way from minSize to maxSize.
  const Vec2 share =
      isExpanding
          ? Vec2(horizontalExpandCurve.Evaluate(done), verticalExpandCurve.Evaluate(done))
          : Vec2(horizontalCloseCurve.Evaluate(1 - done), verticalCloseCurve.Evaluate(1 - done));
  scrollContainer->SetSize(minSize + (maxSize - minSize) * share);
}

}  // namespace holdout
