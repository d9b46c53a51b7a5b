/*
 * Keeps a row of four slot views in step with the stored chests. Refresh rebuilds the row: Clear
 * fills it with empty views, and AddChest turns the view at a chest's position into that chest.
 * Taps come back from those views and lead either to the upgrade popup, which is made once in
 * OnCreate and then shown and hidden, or to the opening screen. A Refresh destroys the slot views,
 * so a pointer to one must not be kept across it.
 */
#include "progression/chests/views/chest_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/open_chest_screen.h"
#include "platform/connectivity/http_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_upgrade_popup.h"
#include "progression/destroy_children.h"

namespace holdout {
namespace {

// An activated chest that is no longer unpacking counts as finished, so Unlocked needs no test of
// its own.
Chest::ChestState SlotState(const CardChest& chest) {
  if (!chest.IsActivated()) return Chest::ChestState::WaitingForUnpack;
  return chest.IsUnpacking() ? Chest::ChestState::Unpacking : Chest::ChestState::Unlocked;
}

}  // namespace

void ChestController::Describe(Fields<ChestController>& fields) {
  fields.Add("chestTemplate", &ChestController::chestTemplate).Required();
  fields.Add("chestGrid", &ChestController::chestGrid).Required();
  fields.Add("contentToHideUnderUpgradePopup", &ChestController::contentToHideUnderUpgradePopup)
      .Required();
  fields.Add("chestUpgradePopupTemplate", &ChestController::chestUpgradePopupTemplate).Required();
  fields.Add("rootTransform", &ChestController::rootTransform).Required();
}

void ChestController::OnCreate() {
  BecomeInstance();
  chestUpgradePopup = Instantiate(*chestUpgradePopupTemplate, rootTransform);
  chestUpgradePopup->Object().SetActive(false);
  chestUpgradePopup->OnClickClose.Subscribe(this, &ChestController::DismissChestUpgradePopup);
  chestUpgradePopup->OnClickSpeedUp.Subscribe(this, &ChestController::DismissOnSuccess);
  chestUpgradePopup->OnClickOpenByGem.Subscribe(this, &ChestController::DismissOnSuccess);
  Refresh();
}

void ChestController::Refresh() {
  Clear();
  const CardsChestController* store = CardsChestController::InstanceIfExist();
  // Without a store the row stays as Clear left it, with four empty slots.
  if (store == nullptr) return;
  for (const auto& chest : store->CurrentChests()) AddChest(chest);
}

void ChestController::Clear() {
  currentChests.clear();
  // The old views must go at once: AddChest finds a slot by its child index, which leftovers would
  // shift.
  DestroyChildrenNow(*chestGrid);
  for (int slot = 0; slot < MAX_CHEST_COUNT; ++slot) {
    Instantiate(*chestTemplate, chestGrid).Initialize(nullptr, Chest::ChestState::Empty, true);
  }
}

void ChestController::AddChest(const std::shared_ptr<CardChest>& chest) {
  const int slot = chest->GetChestInfo().chestPosition;
  // A chest placed past the last slot, such as at position 4, is not shown.
  if (ChestsCount() >= MAX_CHEST_COUNT || slot >= chestGrid->ChildCount()) return;
  Chest& view = *chestGrid->Child(slot).GetComponent<Chest>();
  currentChests.emplace_back(view);
  chest->SetChest(&view);
  view.Initialize(chest, SlotState(*chest), true);
}

void ChestController::OpenChest() {
  GUIManager& gui = GUIManager::Instance();
  gui.HideScreenByType(ScreenType::Result);
  gui.HideScreenByType(ScreenType::MainMenu);
  gui.ShowScreenByType(ScreenType::OpenChest);
  gui.SetIsInMenu(true);
}

void ChestController::OpenChestWithoutTimeout(std::shared_ptr<CardChest> chest) {
  ShowContents(chest, chest->GetStuffWithoutTimer());
}

// Acts only for a view that is in the row. Refresh comes last because it destroys the view, whose
// pointer keeps the chest alive after Remove.
void ChestController::OnChestExpiredClicked(Chest& view, const std::vector<CardInfo>& cards) {
  if (std::ranges::count(currentChests, &view, &Ref<Chest>::Get) == 0) return;
  CardsChestController::Instance().Remove(view.GetCardChest());
  ShowContents(view.GetCardChest(), cards);
  Refresh();
}

void ChestController::ShowContents(const std::shared_ptr<CardChest>& chest,
                                   const std::vector<CardInfo>& cards) {
  OpenChest();
  auto& screen = GUIManager::Instance().GetScreen<OpenChestScreen>(ScreenType::OpenChest);
  screen.Initialize(cards);
  screen.SetChestByType(chest);
}

void ChestController::ShowUpgradePopup(Chest& view, bool isStarted) {
  if (!RequireInternet()) return;
  chestUpgradePopup->Initialize(view, isStarted);
  GUIManager::Instance().HideScreenByType(ScreenType::TopBar);
  contentToHideUnderUpgradePopup->SetActive(false);
  chestUpgradePopup->Object().SetActive(true);
}

void ChestController::DismissChestUpgradePopup(ChestUpgradePopup& popup) {
  // A video can end after the popup has been closed; without this check its success would bring
  // the top bar back over whatever is shown by then.
  if (!popup.Object().IsActiveSelf()) return;
  GUIManager::Instance().ShowScreenByType(ScreenType::TopBar);
  contentToHideUnderUpgradePopup->SetActive(true);
  popup.Object().SetActive(false);
}

// After a failed payment or an unwatched video the popup stays open, so another offer can be
// chosen.
void ChestController::DismissOnSuccess(ChestUpgradePopup& popup, bool isSuccess) {
  if (isSuccess) DismissChestUpgradePopup(popup);
}

bool ChestController::RequireInternet() {
  if (HttpManager::Instance().IsInternetAvaliable()) return true;
  GUIManager::Instance().ShowScreenByType(ScreenType::NetworkIssuePopup);
  return false;
}

}  // namespace holdout
