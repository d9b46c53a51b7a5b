/*
 * Fills the grids of found and not found fighters each time the screen is enabled, then widens the
 * panels and the scroll content to fit. A click on a cell comes back through
 * ItemCollection_OnClick, which uses the cell's index in its group to stretch it and to mask the
 * other cell of its column. Layout and selection both rest on the order of `items`, two to a
 * column. The tab buttons at the end share one event of the screen: a tab hears which button was
 * chosen and compares it with itself.
 */
#include "progression/collection/player_selection_screen.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "gui/framework/gui_manager.h"
#include "gui/menu/gui_character.h"
#include "gui/menu/player_panel_screen.h"
#include "gui/screens/main_menu_screen.h"
#include "gui/screens/menu_frame.h"
#include "progression/collection/item_collection.h"
#include "progression/collection/player_collection_upgrade_popup.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

// Used both for the panel widths and for finding a cell's partner. The grids must lay out their
// cells in the same way, down a column of two and then on to the next, or the wrong cell would be
// masked.
constexpr int kCellsInColumn = 2;

}  // namespace

void PlayerSelectionScreen::Group::Describe(Fields<Group>& fields) {
  fields.Add("grid", &Group::grid).Required();
  fields.Add("panel", &Group::panel).Required();
}

void PlayerSelectionScreen::Describe(Fields<PlayerSelectionScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("selfContentRoot", &PlayerSelectionScreen::selfContentRoot).Required();
  fields.Add("found", &PlayerSelectionScreen::found).Required();
  fields.Add("notFound", &PlayerSelectionScreen::notFound).Required();
  fields.Add("locked", &PlayerSelectionScreen::locked).Required();
  fields.Add("playerAnchor", &PlayerSelectionScreen::playerAnchor).Required();
  fields.Add("scrollContent", &PlayerSelectionScreen::scrollContent).Required();
  fields.Add("scrollRect", &PlayerSelectionScreen::scrollRect).Required();
  fields.Add("itemTemplate", &PlayerSelectionScreen::itemTemplate).Required();
  fields.Add("playerCollectionUpgradePopup", &PlayerSelectionScreen::playerCollectionUpgradePopup)
      .Required();
  fields.Handler("OnButtonClick", &PlayerSelectionScreen::OnButtonClick);
}

void PlayerSelectionScreen::Show(bool animated, CloseCallback onClose) {
  // The back button ends in the same method as the handler named in Describe, so both ways out
  // return to the main menu.
  ShowTopBar(TopBarScreen::State::BackButtonOpaque)
      .OnClickBackButton.Subscribe(this, &PlayerSelectionScreen::OnButtonClick);
  ShowBackground(false);
  BaseScreen::Show(animated, std::move(onClose));
}

void PlayerSelectionScreen::Hide(bool animated) {
  HideTopBarAndBackground(*this);
  BaseScreen::Hide(animated);
}

void PlayerSelectionScreen::OnEnable() {
  FillGrid(found, UpgradeManager::Instance().GetFoundUpgrades(true));
  FillGrid(notFound, UpgradeManager::Instance().GetNotFoundUpgrades());
  // Must follow the filling, because the panel widths come from the number of items.
  RecalculateLayout();

  const auto& menu = ManagerInstance().GetScreen<MainMenuScreen>(ScreenType::MainMenu);
  // Without a model in the menu's panel, the list is shown alone.
  if (GUICharacter* model = menu.GetPlayerPanelScreen().GetGUICharacter()) {
    model->StandOn(*playerAnchor);
  }
  scrollRect->SetNormalizedPosition({0, 0});
  playerCollectionUpgradePopup->Object().SetActive(false);
}

void PlayerSelectionScreen::OnButtonClick() {
  Hide(false);
  ManagerInstance().ShowScreenByType(ScreenType::MainMenu);
}

void PlayerSelectionScreen::ItemCollection_OnClick(ItemCollection& item) {
  // A second click on the selected cell leaves it selected.
  if (selectedItem == &item) return;
  // Must come before the new cell is stretched. If the clicked cell is the old one's partner,
  // Deselect resets its size too, and would undo the stretch if it ran later.
  if (selectedItem) Deselect(*selectedItem);

  selectedItem = item;
  item.SetSelected(true);
  const Place place = PlaceOf(item);
  item.Stretch(place.isTopRow);
  // Both calls pass whether the cell they are made on is in the top row. For a click on index 3,
  // the cell gets false and its partner, index 2, gets true.
  if (place.partner != nullptr) place.partner->SetMask(!place.isTopRow);
}

void PlayerSelectionScreen::FillGrid(
    Group& group, const std::vector<std::shared_ptr<UpgradeIdentifier>>& identifiers) {
  // The list is cleared along with the objects, since RecalculateLayout and PlaceOf would
  // otherwise still count the old cells.
  for (ItemCollection* item : group.items) DestroyNow(item->Object());
  group.items.clear();
  for (const auto& identifier : identifiers) {
    ItemCollection& item = Instantiate(*itemTemplate, &group.grid->Object());
    item.Initialize(identifier);
    item.SetUpgradePopup(*playerCollectionUpgradePopup);
    item.SetPlayerSelectionScreen(*this);
    item.OnClick.Subscribe(this, &PlayerSelectionScreen::ItemCollection_OnClick);
    // Appended in the order of creation under the grid, so that an index here matches the cell's
    // place on the screen.
    group.items.emplace_back(item);
  }
}

void PlayerSelectionScreen::RecalculateLayout() {
  // Read from the found grid for all three groups, so their cells must be equally wide; the
  // spacing is each grid's own.
  const float cellWidth = found.grid->CellSize().x;
  for (const Group* group : Groups()) {
    const int cells = static_cast<int>(group->items.size());
    // Rounds up, so five cells take (5 + 1) / 2 = 3 columns, with two gaps between them. An empty
    // group, such as `locked`, keeps the width of one column.
    const int columns = std::max((cells + kCellsInColumn - 1) / kCellsInColumn, 1);
    group->panel->SetWidth(columns * cellWidth + (columns - 1) * group->grid->Spacing().x);
  }

  const SceneObject& panels = scrollContent->Object();
  // Needs the panel widths set above. The lower bound keeps content without panels at zero instead
  // of minus one.
  float width = std::max(panels.ChildCount() - 1, 0);  // One unit between two panels.
  for (SceneObject* panel : panels.Children()) width += RectTransform::Of(*panel).Width();
  scrollContent->SetWidth(width);
}

PlayerSelectionScreen::Place PlayerSelectionScreen::PlaceOf(const ItemCollection& item) {
  for (const Group* group : Groups()) {
    for (std::size_t index = 0; index < group->items.size(); ++index) {
      if (group->items[index] != &item) continue;
      const bool isTopRow = index % kCellsInColumn == 0;
      // Index 4 is at the top and looks to 5; index 3 is below and looks to 2. In a group of five,
      // 5 is out of range, so the last cell has no partner. The subtraction can't wrap, because a
      // lower cell's index is at least 1.
      const std::size_t partner = isTopRow ? index + 1 : index - 1;
      return {isTopRow, partner < group->items.size() ? group->items[partner].Get() : nullptr};
    }
  }
  // A cell found in no group counts as a top cell without a partner.
  return {};
}

void PlayerSelectionScreen::Deselect(ItemCollection& item) {
  const Place place = PlaceOf(item);
  item.SetInitialSize(place.isTopRow);
  // The partner is reset as well, because the selection had masked it.
  if (place.partner != nullptr) place.partner->SetInitialSize(!place.isTopRow);
  item.SetSelected(false);
}

void PlayerCollectionButton::Describe(Fields<PlayerCollectionButton>& fields) {
  fields.Add("imageButton", &PlayerCollectionButton::imageButton).Required();
  fields.Add("pressedButton", &PlayerCollectionButton::pressedButton).Required();
  fields.Add("notPressedButton", &PlayerCollectionButton::notPressedButton).Required();
  fields.Add("playerSelectionScreen", &PlayerCollectionButton::playerSelectionScreen).Required();
  fields.Handler("OnSelectionClick", &PlayerCollectionButton::OnSelectionClick);
}

void PlayerCollectionButton::OnEnable() {
  playerSelectionScreen->OnCollectionButtonClick.Subscribe(this,
                                                           &PlayerCollectionButton::ShowSelection);
}

void PlayerCollectionButton::OnDisable() {
  // Undoes the subscription made in OnEnable. The test covers a screen that is already gone.
  if (playerSelectionScreen) playerSelectionScreen->OnCollectionButtonClick.UnsubscribeAll(this);
}

// Runs on every subscribed tab, the chosen one included, so the previous tab is released without
// anyone recording which it was.
void PlayerCollectionButton::ShowSelection(PlayerCollectionButton& selected) {
  imageButton->SetSprite(&selected == this ? pressedButton : notPressedButton);
}

}  // namespace holdout
