/*
 * Takes the player through the contents of an opened chest, card by card, and ends on a summary.
 * `Initialize` builds two sets in the same order: small items in the grid, and large cards that
 * wait inactive on one anchor. Each tap removes the last large card and wakes the one before it,
 * until the grid stands for the whole. The chest itself is set apart from its contents, through
 * `SetChestByType`, and a click on it takes the same path as a tap on the screen.
 */
#include "gui/screens/open_chest_screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/background_screen.h"
#include "gui/framework/gui_manager.h"
#include "gui/screens/menu_frame.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_item.h"
#include "progression/missions/views/daily_chest.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

ItemType ItemTypeOf(CardType type) {
  if (type == CardType::Character) return ItemType::defaultItem;
  return type == CardType::Gold ? ItemType::gold : ItemType::gem;
}

void DestroyItems(std::vector<Ref<ChestItem>>& items) {
  for (ChestItem* item : items) DestroyNow(item->Object());
  items.clear();
}

}  // namespace

void OpenChestScreen::Describe(Fields<OpenChestScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("grid", &OpenChestScreen::grid).Required();
  fields.Add("itemTemplates", &OpenChestScreen::itemTemplates).Required();
  fields.Add("cardAnchor", &OpenChestScreen::cardAnchor).Required();
  fields.Add("rightPanel", &OpenChestScreen::rightPanel).Required();
  fields.Add("recievedLabel", &OpenChestScreen::recievedLabel).Required();
  fields.Add("chestAnchor", &OpenChestScreen::chestAnchor).Required();
  fields.Add("chestTemplate", &OpenChestScreen::chestTemplate).Required();
  fields.Add("chestSize", &OpenChestScreen::chestSize);
  fields.Handler("OnTapClick", &OpenChestScreen::OnTapClick);
}

// Clears what an earlier chest left, so the screen can be filled again. With gold and then a
// character in `contents`, the character shows first; the first tap brings the gold, the second
// the summary and the third the main menu. With empty contents there is neither card nor summary,
// and the first tap leaves.
void OpenChestScreen::Initialize(const std::vector<CardInfo>& contents) {
  DestroyItems(currentItems);
  DestroyItems(currentCards);
  for (const CardInfo& card : contents) {
    currentItems.emplace_back(CreateItem(card, *grid));
    ChestItem& large = CreateItem(card, *cardAnchor);
    large.Object().SetActive(false);
    currentCards.emplace_back(large);
  }
  recievedLabel->SetActive(false);
  rightPanel->SetActive(false);
  ShowTopCard();
}

void OpenChestScreen::SetChestByType(const std::shared_ptr<CardChest>& chest) {
  Chest& view = Instantiate(*chestTemplate, chestAnchor);
  view.Initialize(chest, Chest::ChestState::Opened, false);
  view.SetIsInteractible(false);
  ReplaceChest(view);
}

void OpenChestScreen::SetChestByType(const DailyChest& chest) {
  DailyChest& view = Instantiate(chest, chestAnchor);
  RectTransform::Of(view.Object()).SetSize(chestSize);
  view.SetState(DailyChest::ChestState::Opened);
  ReplaceChest(view);
}

void OpenChestScreen::Show(bool animated, CloseCallback onClose) {
  ShowBackground(true);
  Object().SetAsLastSibling();
  BaseScreen::Show(animated, std::move(onClose));
}

void OpenChestScreen::Hide(bool animated) {
  auto& background = ManagerInstance().GetScreen<BackgroundScreen>(ScreenType::Background);
  background.Hide(false);
  BaseScreen::Hide(animated);
  background.SetState(BackgroundScreen::State::TransparentBackground);
}

void OpenChestScreen::OnTapClick() {
  // Tested before the removal below, so the tap that removes the last card brings the summary and
  // only the tap after it leaves.
  if (currentCards.empty()) {
    Hide(false);
    ManagerInstance().ShowScreenByType(ScreenType::MainMenu);
    return;
  }
  DestroyNow(currentCards.back()->Object());
  currentCards.pop_back();
  ShowTopCard();
  if (currentCards.empty()) ShowSummary();
}

ChestItem& OpenChestScreen::CreateItem(const CardInfo& card, SceneObject& parent) const {
  // Templates are matched by their item type, so their order in the list matters only if two share
  // a type: the first one wins.
  const auto source = std::ranges::find(itemTemplates, ItemTypeOf(card.type),
                                        [](const ChestItem* item) { return item->GetItemType(); });
  if (source == itemTemplates.end()) {
    throw std::logic_error("No chest item template for " + EnumName(card.type));
  }
  ChestItem& item = Instantiate(**source, &parent);
  if (card.type == CardType::Character) {
    item.Initialize(*UpgradeManager::Instance().GetUpgradeIdentifierByType(card.characterType),
                    card.amount);
  } else {
    item.Initialize(card.amount);
  }
  return item;
}

void OpenChestScreen::ReplaceChest(BaseChest& chest) {
  if (currentChest) DestroyNow(currentChest->Object());
  currentChest = chest;
  // It may be the copy of a view that was anchored anywhere in its own screen.
  RectTransform& rect = RectTransform::Of(chest.Object());
  // Read before the anchors change and set again after them, so the chest keeps its size,
  // including the `chestSize` just given to a daily chest.
  const Vec2 size = rect.Size();
  const Vec2 centre(0.5f);
  rect.SetAnchors(centre, centre);
  rect.SetPivot(centre);
  rect.SetAnchoredPosition(Vec2(0));
  rect.SetSize(size);
  chest.OnChestClicked.Subscribe(this, &OpenChestScreen::OnTapClick);
}

// Also turns the anchor back on for the next chest, since `ShowSummary` leaves it off.
void OpenChestScreen::ShowTopCard() {
  if (currentCards.empty()) return;
  currentCards.back()->Object().SetActive(true);
  // Plays the anchor's entrance again.
  cardAnchor->SetActive(false);
  cardAnchor->SetActive(true);
}

void OpenChestScreen::ShowSummary() {
  for (ChestItem* item : currentItems) item->SetIsSmallState(true);
  cardAnchor->SetActive(false);
  rightPanel->SetActive(true);
  recievedLabel->SetActive(true);
}

}  // namespace holdout
