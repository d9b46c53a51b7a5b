/*
 * Drives a fighter's card from the upgrade data: one pass fills the pictures, texts and bar from
 * the current level and card count, and clicks then expand the card to offer either unlocking or
 * choosing and upgrading. Unlocking buys on the spot, while upgrading goes through a popup shared
 * with the other cards, to which this card subscribes while it is open. Both end in the same
 * purchase step, which fills the card again on success. The first pass must come before the
 * buttons are used, since their handlers dereference the identifier it stores.
 */
#include "progression/collection/collection_item.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/badges/gui_notification_system.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/screens/main_menu_screen.h"
#include "progression/collection/collection_screen.h"
#include "progression/collection/player_collection_upgrade_popup.h"
#include "progression/missions/missions_controller.h"
#include "progression/save/save_manager.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

void CollectionItem::Describe(Fields<CollectionItem>& fields) {
  fields.Add("icon", &CollectionItem::icon).Required();
  fields.Add("cardName", &CollectionItem::cardName).Required();
  fields.Add("levelValue", &CollectionItem::levelValue).Required();
  fields.Add("unlockButtonValue", &CollectionItem::unlockButtonValue).Required();
  fields.Add("root", &CollectionItem::root).Required();
  fields.Add("minHeight", &CollectionItem::minHeight).Required();
  fields.Add("maxHeight", &CollectionItem::maxHeight).Required();
  fields.Add("lockedBackground", &CollectionItem::lockedBackground).Required();
  fields.Add("unlockedBackground", &CollectionItem::unlockedBackground).Required();
  fields.Add("glowRoot", &CollectionItem::glowRoot).Required();
  fields.Add("chooseButton", &CollectionItem::chooseButton).Required();
  fields.Add("upgradeButton", &CollectionItem::upgradeButton).Required();
  fields.Add("unlockButton", &CollectionItem::unlockButton).Required();
  fields.Add("incompleteBar", &CollectionItem::incompleteBar).Required();
  fields.Add("incompleteBarProgress", &CollectionItem::incompleteBarProgress).Required();
  fields.Add("incompleteBarValue", &CollectionItem::incompleteBarValue).Required();
  fields.Add("completeBar", &CollectionItem::completeBar).Required();
  fields.Add("completeBarValue", &CollectionItem::completeBarValue).Required();
  fields.Add("guiNotification", &CollectionItem::guiNotification);
  fields.Handler("OnItemClick", &CollectionItem::OnItemClick);
  fields.Handler("OnChooseButtonClick", &CollectionItem::OnChooseButtonClick);
  fields.Handler("OnUnlockButtonClick", &CollectionItem::OnUnlockButtonClick);
  fields.Handler("OnUpgradeButtonClick", &CollectionItem::OnUpgradeButtonClick);
}

// Can be called again to refresh the card after a purchase. It sets the lock state but neither the
// height nor the buttons, which SetExpanded looks after.
void CollectionItem::Initialize(CollectionScreen* screen,
                                std::shared_ptr<UpgradeIdentifier> identifier, bool isUnfound) {
  collectionScreen = screen;
  upgradeIdentifier = std::move(identifier);
  const UpgradeIdentifier& fighter = *upgradeIdentifier;
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  const int level = upgrades.GetUpgradeLevel(fighter);
  const int cards = upgrades.GetCardsCount(fighter);

  const bool isDefault = fighter.characterType == upgrades.DefaultCharacterType();
  // The default fighter can be expanded without a single card. Another fighter needs at least one,
  // and an unfound one comes out false whatever it holds.
  isIntecactible = !isUnfound && (cards > 0 || isDefault);
  // Level 0 means not bought yet, which is why the unlock button shows the price listed for level
  // 0.
  isLocked = level == 0;
  lockedBackground->SetActive(isLocked);
  unlockedBackground->SetActive(!isLocked);
  icon->SetSprite(isLocked ? fighter.lockedIcon : fighter.unlockedIcon);
  cardName->SetText(fighter.cardName);
  levelValue->SetText(std::to_string(level));
  unlockButtonValue->SetText(std::to_string(fighter.GetLevelCostCold(0)));
  // The bar counts toward the next step: at level 2 it compares the cards held with the card cost
  // listed for level 2.
  SetProgress(cards, fighter.GetLevelCostCards(level));
  // Comes after the identifier is stored, because GetNotificationID dereferences it.
  if (guiNotification) guiNotification->Initialize(*this);
}

void CollectionItem::SetUpgradePopup(PlayerCollectionUpgradePopup& popup) { upgradePopup = popup; }

int CollectionItem::GetNotificationID() const {
  return GUINotificationSystem::Hash(upgradeIdentifier->valueID);
}

// The screen goes first: it collapses the card clicked before, which may be this one, and the
// expansion that follows then holds. In the opposite order a second click on an open card would
// close it.
void CollectionItem::OnItemClick() {
  if (collectionScreen) collectionScreen->OnItemClicked(*this);
  if (isIntecactible) SetClickedState();
  OnNotificationDeactivated();
}

void CollectionItem::OnChooseButtonClick() {
  const CharacterType type = upgradeIdentifier->characterType;
  SaveManager::Instance().GetData().GetPlayerData().SetSelectedCharacter(type);
  const auto& menu = GUIManager::Instance().GetScreen<MainMenuScreen>(ScreenType::MainMenu);
  menu.GetPlayerPanelScreen().SetCurrentCharacter(type);
  // Has to stay last: the screen's Hide empties the grid and so destroys this card.
  collectionScreen->ReturnToMainMenu();
}

void CollectionItem::OnUnlockButtonClick() {
  if (!TryToBuyLevel()) return;
  CustomDebug::Log("CHARACTER UPGRADED");
  // The purchase has cleared isLocked but left the buttons as they were. Collapsing switches the
  // unlock button off, and the next expansion offers choosing and upgrading.
  SetInitialState();
  MissionsController::Instance().AddValue(MissionType::UnlockNewCharactersAchievement, 1);
  // The gold and the level are in the preferences, the mission in the save file.
  SaveManager::Instance().SaveData();
}

void CollectionItem::OnUpgradeButtonClick() {
  CustomDebug::Log("ON BUTTON CLICK");
  const UpgradeIdentifier& fighter = *upgradeIdentifier;
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  const int level = upgrades.GetUpgradeLevel(fighter);
  // ForUpgrade reads the action of level + 1, so a fighter at the top level must not get past
  // here.
  if (level >= fighter.MaxLevel()) return;

  using StateDef = PlayerCollectionUpgradePopup::StateDef;
  upgradePopup->SetState(StateDef::ForUpgrade(fighter.cardName, fighter, level), upgradeIdentifier);
  // Gold and cards are compared here to pick the popup's button. Whether the level is really
  // bought is decided later, by TryToIncreaseUpgradeLevel.
  upgradePopup->SetUpgradeButtonState(
      upgrades.GetGoldCount() >= fighter.GetLevelCostCold(level),
      upgrades.GetCardsCount(fighter) >= fighter.GetLevelCostCards(level));
  upgradePopup->Object().SetActive(true);
  // The popup is shared, so these subscriptions must last only until ClosePopup calls Dismiss with
  // this card as the listener.
  upgradePopup->OnUpgradeClick.Subscribe(this, &CollectionItem::UpgradePopup_OnUpgradeClick);
  upgradePopup->OnCloseClick.Subscribe(this, &CollectionItem::ClosePopup);
  GUIManager::Instance().HideScreenByType(ScreenType::TopBar);
}

// The popup closes whether or not the level was bought, but the mission counts only a success. On
// a refusal TryToBuyLevel has already brought up the no-money popup.
void CollectionItem::UpgradePopup_OnUpgradeClick() {
  const bool isUpgraded = TryToBuyLevel();
  Log::Info("{}", isUpgraded ? "UPGRADED" : "NOT UPGRADED");
  if (isUpgraded) {
    MissionsController::Instance().AddValue(MissionType::UpgradeCharacterDaily, 1);
    SaveManager::Instance().SaveData();
  }
  ClosePopup();
}

void CollectionItem::ClosePopup() {
  upgradePopup->Dismiss(*this);
  GUIManager::Instance().ShowScreenByType(ScreenType::TopBar);
}

void CollectionItem::SetExpanded(bool isExpanded) {
  root->SetHeight(isExpanded ? maxHeight : minHeight);
  glowRoot->SetActive(isExpanded);
  // isLocked splits the buttons: an expanded card shows either unlock alone or choose and upgrade
  // together, and a collapsed one shows none of them.
  unlockButton->Object().SetActive(isExpanded && isLocked);
  chooseButton->Object().SetActive(isExpanded && !isLocked);
  upgradeButton->Object().SetActive(isExpanded && !isLocked);
}

void CollectionItem::SetProgress(int cards, int cardsNeeded) {
  // Reaching the cost counts as complete, so 10 of 10 switches to the full bar, and a cost of 0 is
  // complete with no cards.
  const bool isComplete = cards >= cardsNeeded;
  completeBar->SetActive(isComplete);
  incompleteBar->SetActive(!isComplete);
  Label& value = isComplete ? *completeBarValue : *incompleteBarValue;
  value.SetText(fmt::format("{} / {}", cards, cardsNeeded));
  // The cast keeps the fraction, so 3 of 10 fills 0.3 rather than 0, and the floor of 1 avoids a
  // division by zero when the cost is 0.
  incompleteBarProgress->SetFillAmount(static_cast<float>(cards) / std::max(cardsNeeded, 1));
}

bool CollectionItem::TryToBuyLevel() {
  if (!UpgradeManager::Instance().TryToIncreaseUpgradeLevel(*upgradeIdentifier)) {
    GUIManager::Instance().ShowScreenByType(ScreenType::NoMoneyPopup);
    return false;
  }
  // The identifier goes in by value, so the copy stays valid while Initialize overwrites the
  // member. False is passed because a fighter that was just bought no longer counts as unfound.
  Initialize(collectionScreen, upgradeIdentifier, false);
  return true;
}

}  // namespace holdout
