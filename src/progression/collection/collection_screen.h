#pragma once

#include <memory>

#include "gui/framework/base_screen.h"

namespace holdout {

class CollectionItem;
class PlayerCollectionUpgradePopup;
struct UpgradeIdentifier;

/// Every fighter as a card, to unlock, upgrade and choose.
class CollectionScreen final : public BaseScreen {
 public:
  static void Describe(Fields<CollectionScreen>& fields);

  void Show(bool animated, CloseCallback onClose) override;
  void Hide(bool animated) override;

  /// Collapses the card that was clicked before.
  void OnItemClicked(CollectionItem& item);
  /// Collapses the expanded card.
  void OnBackClick();
  void ReturnToMainMenu();

 private:
  void FillGridWithCards();
  void SetCollectionItem(const std::shared_ptr<UpgradeIdentifier>& identifier, bool isUnfound);
  void ClearGrid();

  Ref<SceneObject> itemsGrid;
  Ref<CollectionItem> itemTemplate;
  Ref<PlayerCollectionUpgradePopup> playerCollectionUpgradePopup;

  Ref<CollectionItem> clickedItem;
};

}  // namespace holdout
