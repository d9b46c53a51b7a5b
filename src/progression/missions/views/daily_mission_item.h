#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"
#include "progression/missions/mission_item_info.h"

namespace holdout {

class Image;
class Label;
class ScatterEffectSynchronizer;
class Sprite;
class TextLabelSet;

/// A row of a list of missions, with the button that claims its reward.
class DailyMissionItem : public BaseBehaviour {
 public:
  static void Describe(Fields<DailyMissionItem>& fields);

  MissionType GetMissionType() const { return missionType; }
  virtual void SetInfo(const MissionItemInfo& itemInfo, bool isMainQuest);
  /// After a claim.
  virtual void SetInitialState(const MissionItemInfo& itemInfo);
  void SetAchieved();

  /// Where the icons of a reward fly.
  void SetTargetAnchors(SceneObject& experienceTargetAnchor, SceneObject& coinsTargetAnchor);
  void ApplyEffects(int gemsCount, int goldCount);
  void OnClaimButtonClick();

 protected:
  virtual bool IsInPopup() const { return false; }

 private:
  Ref<TextLabelSet> descriptionText;
  Ref<SceneObject> claimButton;
  Ref<ScatterEffectSynchronizer> scatterEffectSynchronizer;

  MissionType missionType{};
};

/// A row of the main menu's panel.
class DailyMissionMainMenuItem final : public DailyMissionItem {
 public:
  static void Describe(Fields<DailyMissionMainMenuItem>& fields);

  void SetInfo(const MissionItemInfo& itemInfo, bool isMainQuest) override;
  void SetInitialState(const MissionItemInfo& itemInfo) override;

 private:
  Ref<TextLabelSet> headerText;
  Color mainQuestItemColor;
  Ref<Image> background;
  std::shared_ptr<Sprite> achievedBackground;
  std::shared_ptr<Sprite> defaultBackground;
};

/// A row of the popup, which also shows the reward.
class DailyMissionPopupItem final : public DailyMissionItem {
 public:
  static void Describe(Fields<DailyMissionPopupItem>& fields);

  void SetInfo(const MissionItemInfo& itemInfo, bool isMainQuest) override;

 private:
  bool IsInPopup() const override { return true; }

  Ref<Label> goldAmout;
  Ref<Label> gemsAmout;
  Ref<SceneObject> currencyReward;
  Ref<SceneObject> chestReward;  ///< Shown instead where both amounts are 0.
};

}  // namespace holdout
