#pragma once

#include <memory>

#include "progression/chests/views/chest_item.h"
#include "progression/collection/card_progress_view.h"

namespace holdout {

class Sprite;

/// A reward in the style of the selection screen's cells: gold, gems or cards.
class ItemChest final : public CardProgressView {
 public:
  static void Describe(Fields<ItemChest>& fields);

  ItemType GetItemType() const { return itemType; }
  int CardsAmount() const { return cardsAmount; }

  void HighLight();
  void SetCurrency(int amount);
  void SetCardsAmount(int amount);
  void SetIcon(std::shared_ptr<Sprite> sprite);
  /// Always shown, unlike a cell's.
  void SetProgress(int current, int maximum) {
    CardProgressView::SetProgress(true, current, maximum);
  }
  void SetLevel(int level) { CardProgressView::SetLevel(true, level); }

 private:
  Ref<SceneObject> flagIcon;
  Ref<Component> lightBackground;
  Ref<Image> backBackground;
  Ref<SceneObject> disabledMask;
  ItemType itemType = ItemType::none;
  Ref<Label> amountValue;
  Ref<Label> cardsAmountValue;

  int cardsAmount = 0;
};

}  // namespace holdout
