/*
 * Fills the popup for the chest that was tapped and keeps its offers current. Initialize takes the
 * chest from the view, makes a new picture of it and lists the characters it may hold; OnUpdate
 * then renews the buttons and the gem price. The click handlers act on the chest and report
 * through events, whose flag lets ChestController close the popup on success and leave it open
 * otherwise.
 */
#include "progression/chests/views/chest_upgrade_popup.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "gui/labels/text_label_set.h"
#include "platform/ads/advertising_manager.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/chest_stuff_distribution.h"
#include "progression/chests/views/chest.h"
#include "progression/chests/views/chest_icons.h"
#include "progression/destroy_children.h"
#include "progression/progress_analytics.h"
#include "progression/upgrades/currency_controller.h"

namespace holdout {

void ChestUpgradePopup::Describe(Fields<ChestUpgradePopup>& fields) {
  fields.Add("chestUpgradeTemplate", &ChestUpgradePopup::chestUpgradeTemplate).Required();
  fields.Add("chestUpgradeAnchor", &ChestUpgradePopup::chestUpgradeAnchor).Required();
  fields.Add("chestIcons", &ChestUpgradePopup::chestIcons).Required();
  fields.Add("chestName", &ChestUpgradePopup::chestName).Required();
  fields.Add("gemValue", &ChestUpgradePopup::gemValue).Required();
  fields.Add("smallCharacterCardIconTemplate", &ChestUpgradePopup::smallCharacterCardIconTemplate)
      .Required();
  fields.Add("cardsGrid", &ChestUpgradePopup::cardsGrid).Required();
  fields.Add("cardSprites", &ChestUpgradePopup::cardSprites);
  fields.Add("openLabel", &ChestUpgradePopup::openLabel).Required();
  fields.Add("speedUpLabel", &ChestUpgradePopup::speedUpLabel).Required();
  fields.Add("speedUpButtonRoot", &ChestUpgradePopup::speedUpButtonRoot).Required();
  fields.Add("otherIsOpeningLabel", &ChestUpgradePopup::otherIsOpeningLabel).Required();
  fields.Handler("OnSpeedUpClick", &ChestUpgradePopup::OnSpeedUpClick);
  fields.Handler("OnOpenByGemClick", &ChestUpgradePopup::OnOpenByGemClick);
  fields.Handler("OnCloseClick", &ChestUpgradePopup::OnCloseClick);
}

void ChestUpgradePopup::Initialize(const Chest& view, bool isChestStarted) {
  cardChest = view.GetCardChest();
  isStarted = isChestStarted;

  // There is no picture before the first call; each later call replaces the last one.
  DestroyNow(selfChest ? &selfChest->Object() : nullptr);
  selfChest = Instantiate(*chestUpgradeTemplate, chestUpgradeAnchor);
  // In the InPopup state the picture counts the time down by itself.
  selfChest->Initialize(cardChest, Chest::ChestState::InPopup, true);
  selfChest->SetIsInteractible(false);

  const ChestVisualDef* visual = chestIcons->chestVisualsByType.Find(view.GetChestType());
  chestName->SetText(visual != nullptr ? visual->name : "");
  // SetPossibleCards only adds cards, so those of the previous chest must go first.
  Clear();
  SetPossibleCards(cardChest->GetChestStuffDistribution());
  ShowOffers();
}

void ChestUpgradePopup::Clear() { DestroyChildrenNow(*cardsGrid); }

void ChestUpgradePopup::SetPossibleCards(const ChestStuffDistribution& distribution) {
  for (const CharacterType character : distribution.PossibleCharacters()) {
    // The template's own image is the card; the fighter's face lies on it.
    const Image& card = Instantiate(*smallCharacterCardIconTemplate, cardsGrid);
    card.GetComponentsInChildren<Image>().back()->SetSprite(cardSprites.At(character));
  }
}

void ChestUpgradePopup::SetGems(int amount) { gemValue->SetText(std::to_string(amount)); }

void ChestUpgradePopup::OnUpdate() {
  if (cardChest) ShowOffers();
}

void ChestUpgradePopup::ShowOffers() {
  // While another chest unpacks, the speed-up button and both its labels are hidden and the gem
  // offer remains. This chest is left out of the test, or a started one would block its own
  // speed-up.
  const bool isOtherOpening = std::ranges::any_of(
      CardsChestController::Instance().CurrentChests(),
      [this](const auto& other) { return other != cardChest && other->IsUnpacking(); });
  otherIsOpeningLabel->SetActive(isOtherOpening);
  speedUpButtonRoot->SetActive(!isOtherOpening);
  openLabel->SetActive(!isOtherOpening && !isStarted);
  speedUpLabel->SetActive(!isOtherOpening && isStarted);
  SetGems(cardChest->GemsToUnpack());
}

void ChestUpgradePopup::OnSpeedUpClick() {
  // One button serves two offers: it starts a waiting chest at once, or shows a video for a chest
  // that was already started when the popup was filled.
  if (isStarted) return SpeedUpByVideo();
  CardsChestController::Instance().StartUnpacking(cardChest);
  OnClickSpeedUp(*this, true);
}

void ChestUpgradePopup::SpeedUpByVideo() {
  LogProgressEvent(AnalyticsKeys::GAME::SHOW_VIDEO, {{"type_video", "for_chest"}});
  // The callback holds its own pointer to the chest, so the time comes off the one offered when
  // the video began, even if the popup has since been given another.
  AdvertisingManager::Instance().ShowVideo(
      [self = Ref(this), chest = cardChest](ShowVideoStatus status) {
        if (!self) return;
        const bool isWatched = status == ShowVideoStatus::Success;
        if (isWatched) chest->DecreaseTime(kSecondsPerVideo);
        self->OnClickSpeedUp(*self, isWatched);
      });
}

void ChestUpgradePopup::OnOpenByGemClick() {
  const bool isPaid = CurrencyController::Instance().TryToPayByGem(cardChest->GemsToUnpack());
  if (isPaid) {
    // A chest can be bought before it was started. It is started first, as SlotState shows only an
    // activated chest as unlocked.
    CardsChestController::Instance().StartUnpacking(cardChest);
    CardsChestController::Instance().Unlock(cardChest);
  }
  OnClickOpenByGem(*this, isPaid);
}

}  // namespace holdout
