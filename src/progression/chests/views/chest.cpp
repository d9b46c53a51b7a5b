/*
 * Draws a card chest according to its state: SetState stores the state and then sets each part
 * anew, so one state may follow any other. Initialize binds the chest, applies the state and fills
 * in the times; from then on OnUpdate renews the countdown in the two states that show one. A tap
 * goes on to ChestController, either to open a finished chest or to bring up the upgrade popup.
 */
#include "progression/chests/views/chest.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/timing/time_span_extension.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/labels/text_label_set.h"
#include "progression/chests/cards_chest_controller.h"
#include "progression/chests/views/chest_controller.h"
#include "progression/chests/views/chest_icons.h"

namespace holdout {

void Chest::Describe(Fields<Chest>& fields) {
  BaseChest::Describe(fields);
  fields.Add("chestIcons", &Chest::chestIcons).Required();
  fields.Add("chestIcon", &Chest::chestIcon).Required();
  fields.Add("iconTransform", &Chest::iconTransform).Required();
  fields.Add("currentTimeSet", &Chest::currentTimeSet).Required();
  fields.Add("startTimeSet", &Chest::startTimeSet).Required();
  fields.Add("chestIconRoot", &Chest::chestIconRoot).Required();
  fields.Add("emptyRoot", &Chest::emptyRoot).Required();
  fields.Add("timerRoot", &Chest::timerRoot).Required();
  fields.Add("popupTimerRoot", &Chest::popupTimerRoot).Required();
  fields.Add("startRoot", &Chest::startRoot).Required();
  fields.Add("arrowRoot", &Chest::arrowRoot).Required();
  fields.Add("unpackingBackground", &Chest::unpackingBackground).Required();
  fields.Add("unpackedBackground", &Chest::unpackedBackground).Required();
  fields.Add("shine", &Chest::shine).Required();
  fields.Add("background", &Chest::background).Required();
  fields.Add("chestOutline", &Chest::chestOutline).Required();
  fields.Add("unlockedText", &Chest::unlockedText).Required();
  fields.Add("startColor", &Chest::startColor);
  fields.Add("unlockingColor", &Chest::unlockingColor);
  fields.Add("unlockedColor", &Chest::unlockedColor);
  fields.Add("initialSize", &Chest::initialSize);
  fields.Add("openedSize", &Chest::openedSize);
  fields.Add("inPopupSize", &Chest::inPopupSize);
}

// The type must be known before SetState, which looks the sprites up by it. A null chest, as in an
// empty slot, leaves the type as it was and sets no times.
void Chest::Initialize(std::shared_ptr<CardChest> chest, ChestState newState, bool isActivatable) {
  cardChest = std::move(chest);
  if (cardChest) chestType = cardChest->GetChestInfo().chestType;
  SetState(newState);
  if (!cardChest) return;

  startTimeSet->SetText(GetDuration(cardChest->TimeToUnpack()));
  if (isActivatable && cardChest->IsActivated()) {
    CardsChestController::Instance().StartUnpacking(cardChest);
  }
  SetTime();
  // Comes after SetState, which sets the arrow by this view's state alone; here the other chests
  // count too.
  CheckCallToUnpack();
}

void Chest::SetState(ChestState value) {
  state = value;
  ShowPictures();
  ShowParts();
}

// SetChestType only stores the type, so new sprites appear at the next SetState. A type without an
// entry keeps the sprites it had, but still gets its colour and size. By default an unlocked chest
// is lit at 330 by 330, and one in the popup is lit at 520 by 520.
void Chest::ShowPictures() {
  using enum ChestState;
  if (const ChestVisualDef* visual = chestIcons->chestVisualsByType.Find(chestType)) {
    chestOutline->SetSprite(visual->outlineSprite);
    chestIcon->SetSprite(state == Opened ? visual->openedChestSprite : visual->sprite);
  }
  const bool isLit = state == Unlocked || state == InPopup;
  const Color restingColor = state == Unpacking ? unlockingColor : startColor;
  chestOutline->SetColor(isLit ? unlockedColor : restingColor);
  const Vec2 closedSize = state == InPopup ? inPopupSize : initialSize;
  iconTransform->SetSize(state == Opened ? openedSize : closedSize);
}

void Chest::ShowParts() {
  using enum ChestState;
  // True for Empty, WaitingForUnpack, Unpacking and Unlocked. The popup drops the background but
  // keeps the outline.
  const bool isInSlot = state != Opened && state != InPopup && state != NoBackground;
  background->Object().SetActive(isInSlot);
  chestOutline->Object().SetActive(isInSlot || state == InPopup);
  emptyRoot->SetActive(state == Empty);
  chestIconRoot->SetActive(state != Empty);
  startRoot->SetActive(state == WaitingForUnpack);
  arrowRoot->SetActive(state == WaitingForUnpack);
  unpackingBackground->SetActive(state == Unpacking);
  timerRoot->SetActive(state == Unpacking);
  unpackedBackground->SetActive(state == Unlocked);
  unlockedText->Object().SetActive(state == Unlocked);
  shine->Object().SetActive(state == Unlocked);
  popupTimerRoot->SetActive(state == InPopup);
}

void Chest::CheckCallToUnpack() {
  const auto& chests = CardsChestController::Instance().CurrentChests();
  // One activated chest is enough to hide the arrow, even if it has finished unpacking.
  arrowRoot->SetActive(std::ranges::none_of(chests, &CardChest::IsActivated));
}

void Chest::OnUpdate() {
  if (state == ChestState::Unpacking || state == ChestState::InPopup) SetTime();
}

void Chest::SetTime() {
  if (cardChest) SetText(GetTime(cardChest->TimeToUnpack()));
}

void Chest::SetText(const std::string& text) { currentTimeSet->SetText(text); }

std::string Chest::GetTime(TimeSpan span) { return TimeSpanExtension::ToHHMMSS(span); }

// Parts that are zero are left out: 3 hours give "3H", 27 hours give "1D 3H", and a zero span
// gives an empty text.
std::string Chest::GetDuration(TimeSpan span) {
  std::string text;
  // Hours stop at 23, so a chest of a day or more would show only its odd hours.
  if (span.Days() > 0) text += fmt::format("{}D", span.Days());
  if (span.Hours() > 0) text += fmt::format("{}{}H", text.empty() ? "" : " ", span.Hours());
  if (span.Minutes() > 0) text += fmt::format(" {}M", span.Minutes());
  if (span.Seconds() > 0) text += fmt::format(" {}S", span.Seconds());
  return text;
}

void Chest::OnChestClick() {
  // Raised before the check below, so listeners hear taps even on a view that is not interactible.
  BaseChest::OnChestClick();
  if (!isInteractible) return;
  if (state == ChestState::Unlocked) {
    TryToOpen();
  } else if (state == ChestState::WaitingForUnpack || state == ChestState::Unpacking) {
    ChestController::Instance().ShowUpgradePopup(*this, state == ChestState::Unpacking);
  }
}

// Checks the connection first, so nothing is taken from the chest while offline. The view must
// hold a card chest here. Both branches can destroy this view by rebuilding the row, so its
// members must not be used after them.
void Chest::TryToOpen() {
  if (!ChestController::RequireInternet()) return;
  ChestController& slots = ChestController::Instance();
  if (const auto cards = cardChest->TryToGetStuff()) {
    slots.OnChestExpiredClicked(*this, *cards);
  } else {
    // The clock has gone back: the chest stays, and shows its timer again.
    slots.Refresh();
  }
}

}  // namespace holdout
