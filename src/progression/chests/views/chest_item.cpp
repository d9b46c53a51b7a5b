/*
 * Fills in one card of an opened chest. A fighter's card shows icons, name, level and a bar of
 * cards collected against the next upgrade's cost, while gold and gems show just an amount.
 * Initialize sets the contents and SetIsSmallState the size; both touch the bars on a fighter's
 * card, so the later call decides which bar is seen.
 */
#include "progression/chests/views/chest_item.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "progression/upgrades/upgrade_manager.h"

namespace holdout {
namespace {

// Cards for gold or gems may lack some of these images, so a null one is skipped.
void ShowIfWired(Image* image, bool isShown) {
  if (image != nullptr) image->Object().SetActive(isShown);
}

}  // namespace

void ChestItem::Describe(Fields<ChestItem>& fields) {
  fields.Add("itemType", &ChestItem::itemType);
  fields.Add("root", &ChestItem::root).Required();
  fields.Add("bigSize", &ChestItem::bigSize);
  fields.Add("smallSize", &ChestItem::smallSize);
  fields.Add("bigIcon", &ChestItem::bigIcon);
  fields.Add("smallIcon", &ChestItem::smallIcon);
  fields.Add("bigBackground", &ChestItem::bigBackground);
  fields.Add("smallBackground", &ChestItem::smallBackground);
  fields.Add("cardName", &ChestItem::cardName);
  fields.Add("levelValue", &ChestItem::levelValue);
  fields.Add("gotCardsValue", &ChestItem::gotCardsValue).Required();
  fields.Add("incompleteBar", &ChestItem::incompleteBar);
  fields.Add("incompleteBarProgress", &ChestItem::incompleteBarProgress);
  fields.Add("incompleteBarValue", &ChestItem::incompleteBarValue);
  fields.Add("completeBar", &ChestItem::completeBar);
  fields.Add("completeBarValue", &ChestItem::completeBarValue);
}

void ChestItem::Initialize(const UpgradeIdentifier& identifier, int cardsCount) {
  bigIcon->SetSprite(identifier.unlockedIcon);
  smallIcon->SetSprite(identifier.smallIcon);
  cardName->SetText(identifier.cardName);
  levelValue->SetText(std::to_string(UpgradeManager::Instance().GetUpgradeLevel(identifier)));
  // Reads the totals from UpgradeManager, so the bar counts the whole collection, not just the
  // cards in this chest.
  SetProgress(identifier);
  gotCardsValue->SetText(fmt::format("x{}", cardsCount));
}

// Touches only the one label that must be wired, so it works on a card without icons or bars.
void ChestItem::Initialize(int amount) { gotCardsValue->SetText(std::to_string(amount)); }

void ChestItem::SetIsSmallState(bool isSmall) {
  root->SetSize(isSmall ? smallSize : bigSize);
  ShowIfWired(smallIcon, isSmall);
  ShowIfWired(smallBackground, isSmall);
  ShowIfWired(bigIcon, !isSmall);
  ShowIfWired(bigBackground, !isSmall);
  if (incompleteBar) incompleteBar->SetActive(!isSmall);
  if (completeBar) completeBar->SetActive(false);
}

void ChestItem::SetProgress(const UpgradeIdentifier& identifier) {
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  SetBarValue(upgrades.IsEnoughCardsToUpgrade(identifier), upgrades.GetCardsCount(identifier),
              identifier.GetLevelCostCards(upgrades.GetUpgradeLevel(identifier)));
}

// Both bars must be wired here. With 7 cards of 20 the incomplete bar reads "7 / 20" and is filled
// to 0.35; with 25 of 20 the complete bar reads "25 / 20" and the fill is left alone.
void ChestItem::SetBarValue(bool isComplete, int cards, int cost) {
  completeBar->SetActive(isComplete);
  incompleteBar->SetActive(!isComplete);
  (isComplete ? completeBarValue : incompleteBarValue)
      ->SetText(fmt::format("{} / {}", cards, cost));
  // The casts matter: as integers, 7 / 20 would be 0 and the bar would stay empty.
  if (!isComplete) SetIncompletedBarProgress(static_cast<float>(cards) / static_cast<float>(cost));
}

void ChestItem::SetIncompletedBarProgress(float progress) {
  incompleteBarProgress->SetFillAmount(progress);
}

}  // namespace holdout
