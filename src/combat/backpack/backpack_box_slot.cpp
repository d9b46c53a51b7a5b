/*
 * Turns a tap into a request to wear the slot's disguise, and a long press into throwing it out
 * through the owning section.
 */
#include "combat/backpack/backpack_box_slot.h"

#include "characters/disguise/box_equipper.h"
#include "combat/backpack/backpack_base.h"

namespace holdout {

BackpackBoxSlot::BackpackBoxSlot(const BackpackSlot& other, BackpackBase& owner,
                                 BoxEquipper& equipper)
    : BackpackSlot(other, owner), boxEquipper(equipper) {}

void BackpackBoxSlot::SetBoxType(BoxType value) {
  if (boxType == value) return;
  boxType = value;
  ShowEmptiness();
}

void BackpackBoxSlot::OnSlotPressed(BackpackSlotHUD&, bool) {
  // Tapping the disguise already worn does nothing, so it is not used up.
  if (IsEmpty() || boxEquipper->CurrentBoxType() == boxType) return;
  // The slot may be gone when the result arrives, hence the tracked reference. Either result
  // enables the slot again, but only success empties it.
  boxEquipper->Activate(boxType, [slot = Ref(this)](BoxEquipper::ActivateResult result) {
    if (!slot) return;
    slot->SetIsDisabled(false);
    if (result == BoxEquipper::ActivateResult::Success) slot->SetBoxType(BoxType::None);
  });
}

void BackpackBoxSlot::OnSlotLongPressed(BackpackSlotHUD&) {
  GetBackpack()->ThrowOutLoot(*this, true, nullptr);
}

}  // namespace holdout
