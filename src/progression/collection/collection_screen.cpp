/*
 * Builds the grid of cards each time the screen is shown and destroys it when the screen hides, so
 * the cards start from the current upgrade data. Cards report clicks back here, where the last
 * clicked one is remembered so that it can be collapsed when another is clicked. The top bar's
 * back button and a card's choose button both leave through the same return to the main menu.
 */
#include "progression/collection/collection_screen.h"

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/menu_frame.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/player_collection_upgrade_popup.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {

void CollectionScreen::Describe(Fields<CollectionScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("itemsGrid", &CollectionScreen::itemsGrid).Required();
  fields.Add("itemTemplate", &CollectionScreen::itemTemplate).Required();
  fields.Add("playerCollectionUpgradePopup", &CollectionScreen::playerCollectionUpgradePopup)
      .Required();
  fields.Handler("OnBackClick", &CollectionScreen::OnBackClick);
}

void CollectionScreen::Show(bool animated, CloseCallback onClose) {
  TopBarScreen& topBar = ShowTopBar(TopBarScreen::State::BackButtonOpaque);
  topBar.OnClickBackButton.Subscribe(this, &CollectionScreen::ReturnToMainMenu);
  topBar.Object().SetAsLastSibling();
  ManagerInstance().HideScreenByType(ScreenType::Background);
  Object().SetSiblingIndex(1);
  FillGridWithCards();
  BaseScreen::Show(animated, std::move(onClose));
}

void CollectionScreen::Hide(bool animated) {
  HideTopBarAndBackground(*this);
  ClearGrid();
  BaseScreen::Hide(animated);
}

void CollectionScreen::OnItemClicked(CollectionItem& item) {
  // Runs before clickedItem is replaced; afterwards it would collapse the new card instead of the
  // old one.
  OnBackClick();
  clickedItem = item;
}

void CollectionScreen::OnBackClick() {
  if (clickedItem) clickedItem->SetInitialState();
}

void CollectionScreen::ReturnToMainMenu() {
  Hide(false);
  ManagerInstance().ShowScreenByType(ScreenType::MainMenu);
}

void CollectionScreen::FillGridWithCards() {
  // Starting empty keeps a second Show without a Hide from adding each fighter twice.
  ClearGrid();
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  for (const auto& identifier : upgrades.GetNotFoundUpgrades()) SetCollectionItem(identifier, true);
  for (const auto& identifier : upgrades.GetFoundUpgrades(true))
    SetCollectionItem(identifier, false);
}

void CollectionScreen::SetCollectionItem(const std::shared_ptr<UpgradeIdentifier>& identifier,
                                         bool isUnfound) {
  CollectionItem& item = Instantiate(*itemTemplate, itemsGrid);
  item.Initialize(this, identifier, isUnfound);
  item.SetUpgradePopup(*playerCollectionUpgradePopup);
}

void CollectionScreen::ClearGrid() {
  // Dropped first so that it does not refer to a destroyed card. The loop below ends only because
  // DestroyNow takes the child out of the grid at once.
  clickedItem = nullptr;
  while (itemsGrid->ChildCount() > 0) DestroyNow(itemsGrid->Children().back());
}

}  // namespace holdout
