#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gui/framework/base_screen.h"

namespace holdout {

class GridLayout;
class Image;
class ItemCollection;
class PlayerCollectionButton;
class PlayerCollectionUpgradePopup;
class RectTransform;
class ScrollView;
class Sprite;
struct UpgradeIdentifier;

/// The fighters in a sideways list, in columns of two, beside the menu's model.
class PlayerSelectionScreen final : public BaseScreen {
 public:
  static void Describe(Fields<PlayerSelectionScreen>& fields);

  Event<PlayerCollectionButton&> OnCollectionButtonClick;

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

  /// What the cells hide while the upgrade popup is open.
  SceneObject& SelfContentRoot() const { return *selfContentRoot; }
  void SelectButton(PlayerCollectionButton& button) { OnCollectionButtonClick(button); }

 private:
  /// A panel of cells. Even places in `items` are at the top of a column.
  struct Group {
    static void Describe(Fields<Group>& fields);

    Ref<GridLayout> grid;
    Ref<RectTransform> panel;

    std::vector<Ref<ItemCollection>> items;
  };

  /// Where a cell stands.
  struct Place {
    bool isTopRow = true;
    ItemCollection* partner = nullptr;  ///< The other cell of its column, if any.
  };

  void OnEnable() override;
  void OnButtonClick();
  void ItemCollection_OnClick(ItemCollection& item);

  std::array<Group*, 3> Groups() { return {&found, &notFound, &locked}; }
  void FillGrid(Group& group, const std::vector<std::shared_ptr<UpgradeIdentifier>>& identifiers);
  void RecalculateLayout();
  Place PlaceOf(const ItemCollection& item);
  void Deselect(ItemCollection& item);

  Ref<SceneObject> selfContentRoot;
  Group found;
  Group notFound;
  Group locked;  ///< Never filled.
  Ref<SceneObject> playerAnchor;
  Ref<RectTransform> scrollContent;
  Ref<ScrollView> scrollRect;
  Ref<ItemCollection> itemTemplate;
  Ref<PlayerCollectionUpgradePopup> playerCollectionUpgradePopup;

  Ref<ItemCollection> selectedItem;
};

/// A tab of the selection screen, which looks pressed while it is the chosen one.
class PlayerCollectionButton final : public Component {
 public:
  static void Describe(Fields<PlayerCollectionButton>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSelectionClick() { playerSelectionScreen->SelectButton(*this); }
  void ShowSelection(PlayerCollectionButton& selected);

  Ref<Image> imageButton;
  std::shared_ptr<Sprite> pressedButton;
  std::shared_ptr<Sprite> notPressedButton;
  Ref<PlayerSelectionScreen> playerSelectionScreen;
};

}  // namespace holdout
