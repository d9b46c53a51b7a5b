#pragma once

#include <map>
#include <span>

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"
#include "progression/missions/mission_item_info.h"

namespace holdout {

class DailyMissionItem;
class RectTransform;

/// The main menu's panel of quests, which folds away. Its template is "quests/panel".
class DailyMission final : public BaseBehaviour {
 public:
  using ItemInfo = MissionItemInfo;

  static void Describe(Fields<DailyMission>& fields);

  /// The first is the main quest.
  void UpdateItems(std::span<const ItemInfo> itemInfos);
  // These do nothing for a mission that has no row.
  void RemoveDailyMission(MissionType type);
  void SetInitialState(MissionType type, const ItemInfo& itemInfo);
  void SetAchieved(MissionType type);

  void OnExpandScrollButtonClick();
  void OnExpandPopupButtonClick();

 private:
  void OnUpdate() override;
  void SetScrollBarSize(float deltaTime);
  void FitGrid();
  DailyMissionItem* FindItem(MissionType type) const;

  Ref<DailyMissionItem> itemTemplate;
  Ref<RectTransform> scrollContainer;
  Vec2 minSize{0};
  Vec2 maxSize{0};
  float expandTime = 0;  ///< Seconds.
  Curve horizontalExpandCurve;
  Curve verticalExpandCurve;
  Curve horizontalCloseCurve;
  Curve verticalCloseCurve;
  Ref<SceneObject> expandScrollButton;
  Ref<RectTransform> itemsGrid;
  float dailyItemHeight = 180;
  Ref<SceneObject> experienceTargetAnchor;
  Ref<SceneObject> coinsTargetAnchor;

  float currentTime = 0;
  bool isDirty = false;
  bool isExpanding = true;
  std::map<MissionType, Ref<DailyMissionItem>> dailyMissionItems;
};

}  // namespace holdout
