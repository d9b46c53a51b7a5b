/*
 * Stores a slot's state and passes changes on to the view, if one is attached. Setters ignore an
 * unchanged value, so the view hears of real changes only.
 */
#include "combat/backpack/backpack_slot.h"

#include "combat/backpack/backpack_base.h"
#include "gui/hud/backpack_slot_hud.h"

namespace holdout {

BackpackSlot::BackpackSlot(BackpackBase* backpack, int index, bool isSpecial, bool isDisabled)
    : backpack(backpack), index(index), isSpecial(isSpecial), isDisabled(isDisabled) {}

// Fields are copied directly, without calling the view. The text, loot type and ammunition amount
// start afresh; `BackpackSlots::Occupy` then sets the type and initializes the view with the new
// slot.
BackpackSlot::BackpackSlot(const BackpackSlot& other, BackpackBase& backpack)
    : BackpackSlot(&backpack, other.index, other.isSpecial, other.isDisabled) {
  backpackSlotHUD = other.backpackSlotHUD;
  iconImage = other.iconImage;
  rarityIconImage = other.rarityIconImage;
  isSelected = other.isSelected;
}

void BackpackSlot::SetIsSelected(bool value) {
  if (isSelected == value) return;
  isSelected = value;
  if (backpackSlotHUD) backpackSlotHUD->SetIsSelected(value);
}

void BackpackSlot::SetIsDisabled(bool value) {
  if (isDisabled == value) return;
  isDisabled = value;
  if (backpackSlotHUD) backpackSlotHUD->SetIsDisabled(value);
}

void BackpackSlot::SetIconImage(std::shared_ptr<Sprite> value) {
  if (iconImage == value) return;
  iconImage = std::move(value);
  // Passes the member, because `value` has been moved from.
  if (backpackSlotHUD) backpackSlotHUD->SetIconImage(iconImage);
}

void BackpackSlot::SetRarityIconImage(std::shared_ptr<Sprite> value) {
  if (rarityIconImage == value) return;
  rarityIconImage = std::move(value);
  if (backpackSlotHUD) backpackSlotHUD->SetRarityIconImage(rarityIconImage);
}

void BackpackSlot::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  if (backpackSlotHUD) backpackSlotHUD->SetTextLabelString(text);
}

void BackpackSlot::SetBackpackSlotHUD(BackpackSlotHUD* view) { backpackSlotHUD = view; }

// `IsEmpty` is virtual and nothing here watches the contents, so derived slots call this after
// changing them.
void BackpackSlot::ShowEmptiness() const {
  if (backpackSlotHUD) backpackSlotHUD->SetIsEmpty(IsEmpty());
}

}  // namespace holdout
