/*
 * Fills a reward cell with its amounts, icon and highlight, beside the level and bar that the base
 * class handles.
 */
#include "progression/collection/item_chest.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace holdout {

// The base call is needed for the level and bar fields to be described as well.
void ItemChest::Describe(Fields<ItemChest>& fields) {
  CardProgressView::Describe(fields);
  fields.Add("flagIcon", &ItemChest::flagIcon).Required();
  fields.Add("lightBackground", &ItemChest::lightBackground).Required();
  fields.Add("backBackground", &ItemChest::backBackground).Required();
  fields.Add("disabledMask", &ItemChest::disabledMask).Required();
  fields.Add("itemType", &ItemChest::itemType);
  fields.Add("amountValue", &ItemChest::amountValue).Required();
  fields.Add("cardsAmountValue", &ItemChest::cardsAmountValue).Required();
}

// Works one way: no method here turns the highlight off again.
void ItemChest::HighLight() {
  flagIcon->SetActive(true);
  lightBackground->SetEnabled(true);
  disabledMask->SetActive(false);
}

void ItemChest::SetCurrency(int amount) { amountValue->SetText(std::to_string(amount)); }

// Keeps the number beside the text, so CardsAmount can return 5 while the label reads "x5".
void ItemChest::SetCardsAmount(int amount) {
  cardsAmount = amount;
  cardsAmountValue->SetText(fmt::format("x{}", amount));
}

void ItemChest::SetIcon(std::shared_ptr<Sprite> sprite) {
  backBackground->SetSprite(std::move(sprite));
}

}  // namespace holdout
