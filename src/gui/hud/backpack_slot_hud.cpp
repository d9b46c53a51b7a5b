/*
 * Shows one backpack slot and turns pointer events into a tap or a throw. OnPointerDown starts a
 * press, OnUpdate times it and may lift the item, and OnPointerUp ends it and tells the slot which
 * of the two it was. While an item is lifted, movableIcon holds the copy that follows the finger
 * and the slot's own images are hidden. EndPress is the one way back from that state, and it also
 * runs when the slot becomes empty or the view is disabled.
 */
#include "gui/hud/backpack_slot_hud.h"

#include "combat/backpack/backpack_slot.h"
#include "core/motion/bounce.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

namespace {

/// The finger that went down last, or else the mouse.
Vec2 LatestPointerPosition() {
  Vec2 position = Input::MousePosition();
  for (const Pointer& pointer : Input::Pointers()) {
    if (!pointer.IsMouse()) position = pointer.position;
  }
  return position;
}

}  // namespace

void BackpackSlotHUD::Describe(Fields<BackpackSlotHUD>& fields) {
  using Self = BackpackSlotHUD;
  fields.Add("backgroudImage", &Self::backgroudImage);
  fields.Add("slotButton", &Self::slotButton).Required();
  fields.Add("slotIconImage", &Self::slotIconImage).Required();
  fields.Add("slotTextLabel", &Self::slotTextLabel);
  fields.Add("frame", &Self::frame).Required();
  fields.Add("transformsToMove", &Self::transformsToMove);
  fields.Add("selectedColor", &Self::selectedColor);
  fields.Add("defaultColor", &Self::defaultColor);
  fields.Add("noAmmoColor", &Self::noAmmoColor);
  fields.Add("longPressDuration", &Self::longPressDuration);
  fields.Add("pressedTopPixels", &Self::pressedTopPixels);
  fields.Add("slotBounce", &Self::slotBounce).Required();
  fields.Add("iconPositionBounce", &Self::iconPositionBounce).Required();
  fields.Add("iconScaleBounce", &Self::iconScaleBounce).Required();
  fields.Add("iconOpacityBounce", &Self::iconOpacityBounce).Required();
}

void BackpackSlotHUD::Initialize(const std::shared_ptr<BackpackSlot>& slot) {
  // Set before the rest, since SetIsEmpty may end a press, and EndPress asks the slot whether it
  // is disabled.
  backpackSlot = slot;
  SetIconImage(slot->IconImage());
  SetRarityIconImage(slot->RarityIconImage());
  SetIsDisabled(slot->IsDisabled());
  SetIsEmpty(slot->IsEmpty());
  SetIsSelected(slot->IsSelected());
  SetTextLabelString(slot->Text());
}

void BackpackSlotHUD::SetIconImage(std::shared_ptr<Sprite> sprite) {
  slotIconImage->SetSprite(std::move(sprite));
}

void BackpackSlotHUD::SetRarityIconImage(std::shared_ptr<Sprite> sprite) {
  if (sprite && backgroudImage) backgroudImage->SetSprite(std::move(sprite));
}

void BackpackSlotHUD::SetTextLabelString(std::string_view text) {
  if (slotTextLabel) slotTextLabel->SetText(text);
}

void BackpackSlotHUD::SetIsDisabled(bool disabled) { slotButton->SetEnabled(!disabled); }

void BackpackSlotHUD::SetIsEmpty(bool empty) {
  SetIsInteractable(!empty);
  // EndPress shows the item again if it was lifted, so it has to come before ShowItem hides it. A
  // slot that is not empty but has its item lifted stays hidden, or the item would be seen twice.
  if (empty) EndPress();
  ShowItem(!empty && !movableIcon);
}

void BackpackSlotHUD::SetIsInteractable(bool value) {
  isInteractable = value;
  slotButton->SetInteractable(value);
}

void BackpackSlotHUD::SetIsSelected(bool selected) {
  // The move below is relative, so selecting twice would shift the parts twice. With
  // pressedTopPixels at 10, a part at y 0 goes to 10 when selected and back to 0 when deselected.
  if (std::exchange(isSelected, selected) == selected) return;
  slotIconImage->SetColor(selected ? selectedColor : kWhite);
  const Vec2 step{0, selected ? pressedTopPixels : -pressedTopPixels};
  for (RectTransform* rect : transformsToMove) {
    rect->SetAnchoredPosition(rect->AnchoredPosition() + step);
    frame->SetEnabled(!selected);
  }
}

void BackpackSlotHUD::ApplyNoAmmoResponce() {
  SetLabelColor(noAmmoColor);
  // Only slotBounce carries the callback that gives the label its default colour back; the other
  // three just move the icon.
  slotBounce->Bounce([this] { SetLabelColor(defaultColor); });
  iconScaleBounce->Bounce();
  iconPositionBounce->Bounce();
  iconOpacityBounce->Bounce();
}

void BackpackSlotHUD::SetLabelColor(Color color) {
  if (slotTextLabel) slotTextLabel->SetColor(color);
}

void BackpackSlotHUD::ShowItem(bool show) {
  slotIconImage->Object().SetActive(show);
  if (backgroudImage) backgroudImage->Object().SetActive(show);
}

void BackpackSlotHUD::OnPointerDown(const PointerData&) {
  if (!isInteractable) return;
  isInteracted = true;
  isPointerInside = true;
  currentPressTime = 0;
}

void BackpackSlotHUD::OnPointerUp(const PointerData&) {
  // Both answers are read before EndPress clears what they rest on. A lifted item counts wherever
  // it is released, but a tap only if the pointer is still inside. If the press was already ended,
  // by the slot becoming empty for instance, neither holds and the slot hears nothing.
  const bool wasLifted = movableIcon != nullptr;
  const bool wasTapped = isInteracted && isPointerInside;
  EndPress();

  // Using a slot up may put another in its place.
  const std::shared_ptr<BackpackSlot> slot = backpackSlot;
  if (wasLifted) {
    slot->OnSlotLongPressed(*this);
  } else if (wasTapped) {
    slot->OnSlotPressed(*this, isSelected);
  }
}

void BackpackSlotHUD::OnUpdate() {
  if (!isInteracted) return;
  // Leaving the slot pauses the count without resetting it. With a duration of 2, holding for 1.5
  // seconds, straying outside and coming back for another 0.5 lifts the item.
  if (isPointerInside) currentPressTime += CustomDeltaTime();

  const bool canBeLifted = backgroudImage && !movableIcon && !backpackSlot->IsSpecial();
  if (canBeLifted && currentPressTime >= longPressDuration) Lift();
  // Runs in the same update as Lift too, so the copy starts out under the finger.
  if (movableIcon) movableIcon->GetRectTransform().SetScreenPosition(LatestPointerPosition());
}

void BackpackSlotHUD::Lift() {
  movableIcon = Instantiate(*backgroudImage, backgroudImage->Object().Parent());
  // The copy lies under the finger and would otherwise catch the pointer events meant for the
  // slots.
  movableIcon->SetRaycastTarget(false);
  // A canvas of its own carries it over the neighbouring slots.
  movableIcon->Object().AddComponent<Canvas>();
  // The pressed button's squash would pull it away from the finger.
  slotButton->SetEnabled(false);
  ShowItem(false);
}

void BackpackSlotHUD::EndPress() {
  isInteracted = false;
  currentPressTime = 0;
  if (Image* lifted = std::exchange(movableIcon, nullptr)) {
    Destroy(lifted->Object());
    ShowItem(true);
    // Lift turned the button off, but the slot may have been disabled meanwhile, so its current
    // state decides rather than a plain true.
    SetIsDisabled(backpackSlot->IsDisabled());
  }
}

}  // namespace holdout
