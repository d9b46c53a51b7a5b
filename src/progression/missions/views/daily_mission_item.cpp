/*
 * Fills the rows that show a mission and handles the click that claims its reward. SetInfo sets a
 * row up once and passes through the virtual SetInitialState, which can be called again later to
 * refresh the same row. The claim itself is left to MissionsController, which receives the row;
 * ApplyEffects sends reward icons from the claim button to the anchors given earlier. The two
 * derived rows extend this for the main menu and for the popup.
 */
#include "progression/missions/views/daily_mission_item.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/labels/text_label_set.h"
#include "gui/result/scatter_effect_synchronizer.h"
#include "progression/missions/missions_controller.h"

namespace holdout {
namespace {

// Shortens each run of spaces to one: "Win  3   games" becomes "Win 3 games". Tabs and line breaks
// stay, and a run at either end still leaves one space.
std::string CollapseSpaces(std::string text) {
  const auto isRepeatedSpace = [](char left, char right) { return left == ' ' && right == ' '; };
  text.erase(std::unique(text.begin(), text.end(), isRepeatedSpace), text.end());
  return text;
}

}  // namespace

void DailyMissionItem::Describe(Fields<DailyMissionItem>& fields) {
  fields.Add("descriptionText", &DailyMissionItem::descriptionText).Required();
  fields.Add("claimButton", &DailyMissionItem::claimButton).Required();
  fields.Add("scatterEffectSynchronizer", &DailyMissionItem::scatterEffectSynchronizer);
  fields.Handler("OnClaimButtonClick", &DailyMissionItem::OnClaimButtonClick);
}

// The type is stored first, because the click handler needs it to ask about the mission.
// SetInitialState is virtual, so a derived row's own version runs from here.
void DailyMissionItem::SetInfo(const MissionItemInfo& itemInfo, bool /*isMainQuest*/) {
  missionType = itemInfo.missionType;
  SetInitialState(itemInfo);
}

void DailyMissionItem::SetInitialState(const MissionItemInfo& itemInfo) {
  descriptionText->SetText(IsInPopup() ? CollapseSpaces(itemInfo.description)
                                       : itemInfo.description);
  claimButton->SetActive(itemInfo.isAchieved);
}

void DailyMissionItem::SetAchieved() { claimButton->SetActive(true); }

void DailyMissionItem::SetTargetAnchors(SceneObject& experienceTargetAnchor,
                                        SceneObject& coinsTargetAnchor) {
  // The effect is optional; a row without one can still be claimed, only without flying icons.
  if (!scatterEffectSynchronizer) return;
  scatterEffectSynchronizer->SetTargetAnchors(experienceTargetAnchor, coinsTargetAnchor);
}

void DailyMissionItem::ApplyEffects(int gemsCount, int goldCount) {
  if (!scatterEffectSynchronizer) return;
  // The rows share one effect, which outlives a row that goes with its claim.
  scatterEffectSynchronizer->Object().SetPosition(claimButton->Position());
  // The amounts change places here: this method takes gems first, but the call passes gold first.
  scatterEffectSynchronizer->SpawnEffects(goldCount, gemsCount);
}

void DailyMissionItem::OnClaimButtonClick() {
  MissionsController& missions = MissionsController::Instance();
  const Ref<SceneObject> row = Object();
  // The row goes only if the claim succeeds and the mission is daily. After a failed claim
  // IsMissionDaily is not even asked, and the row stays.
  if (missions.ApplyAchievement(*this, IsInPopup()) && missions.IsMissionDaily(missionType)) {
    Destroy(row.Get());
  }
}

void DailyMissionMainMenuItem::Describe(Fields<DailyMissionMainMenuItem>& fields) {
  // Registers the shared fields first, so a template of this kind must also supply the description
  // and the claim button.
  DailyMissionItem::Describe(fields);
  fields.Add("headerText", &DailyMissionMainMenuItem::headerText).Required();
  fields.Add("mainQuestItemColor", &DailyMissionMainMenuItem::mainQuestItemColor);
  fields.Add("background", &DailyMissionMainMenuItem::background).Required();
  fields.Add("achievedBackground", &DailyMissionMainMenuItem::achievedBackground);
  fields.Add("defaultBackground", &DailyMissionMainMenuItem::defaultBackground);
}

void DailyMissionMainMenuItem::SetInfo(const MissionItemInfo& itemInfo, bool isMainQuest) {
  // The base call reaches the SetInitialState below, which fills in the header and the background.
  DailyMissionItem::SetInfo(itemInfo, isMainQuest);
  // Other rows keep the header colour of their template.
  if (isMainQuest) headerText->SetColor(mainQuestItemColor);
}

void DailyMissionMainMenuItem::SetInitialState(const MissionItemInfo& itemInfo) {
  DailyMissionItem::SetInitialState(itemInfo);
  headerText->SetText(itemInfo.header);
  background->SetSprite(itemInfo.isAchieved ? achievedBackground : defaultBackground);
}

void DailyMissionPopupItem::Describe(Fields<DailyMissionPopupItem>& fields) {
  DailyMissionItem::Describe(fields);
  fields.Add("goldAmout", &DailyMissionPopupItem::goldAmout).Required();
  fields.Add("gemsAmout", &DailyMissionPopupItem::gemsAmout).Required();
  fields.Add("currencyReward", &DailyMissionPopupItem::currencyReward);
  fields.Add("chestReward", &DailyMissionPopupItem::chestReward);
}

void DailyMissionPopupItem::SetInfo(const MissionItemInfo& itemInfo, bool isMainQuest) {
  DailyMissionItem::SetInfo(itemInfo, isMainQuest);
  goldAmout->SetText(std::to_string(itemInfo.goldReward));
  gemsAmout->SetText(std::to_string(itemInfo.gemsReward));
  // One positive amount is enough: 0 gold and 5 gems show the currency part, 0 and 0 show the
  // chest part. Either part may be absent from the template.
  const bool paysCurrency = itemInfo.goldReward > 0 || itemInfo.gemsReward > 0;
  if (currencyReward) currencyReward->SetActive(paysCurrency);
  if (chestReward) chestReward->SetActive(!paysCurrency);
}

}  // namespace holdout
