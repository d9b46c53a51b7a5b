/*
 * Holds the items of one supply stack and keeps its label in step with their number. Presses go on
 * to the supply backpack, which decides whether to consume or throw out.
 */
#include "combat/backpack/backpack_supply_slot.h"

#include <algorithm>
#include <stdexcept>

#include "combat/backpack/backpack_supply.h"

namespace holdout {

BackpackSupplySlot::BackpackSupplySlot(const BackpackSlot& other, BackpackSupply& owner)
    : BackpackSlot(other, owner), backpackSupply(owner) {}

void BackpackSupplySlot::ContainerAddItem(const LootType& item) {
  if (IsFull()) throw std::logic_error("BackpackSupplySlot already contains maximum supplies!");
  storedSupplies.push_back(item);
  RefreshHUD();
}

void BackpackSupplySlot::ContainerRemoveItem(const LootType& item) {
  const auto found = std::ranges::find(storedSupplies, item);
  if (found == storedSupplies.end()) return;
  storedSupplies.erase(found);
  RefreshHUD();
  // Comes last, since RemoveSupply frees the slot and drops the stack from the backpack's list.
  if (IsEmpty()) backpackSupply->RemoveSupply(*this, true);
}

void BackpackSupplySlot::ContainerClear() {
  storedSupplies.clear();
  RefreshHUD();
}

void BackpackSupplySlot::RefreshHUD() {
  // A single item shows no number, while three show "3".
  SetText(ContainerCount() > 1 ? std::to_string(ContainerCount()) : "");
  ShowEmptiness();
}

void BackpackSupplySlot::OnSlotPressed(BackpackSlotHUD&, bool) {
  // A stack is disabled while its cast runs, so a second tap cannot start another.
  if (!IsDisabled()) backpackSupply->ConsumeSupply(*this);
}

void BackpackSupplySlot::OnSlotLongPressed(BackpackSlotHUD&) {
  if (!IsDisabled()) backpackSupply->ThrowOutLoot(*this, true, nullptr);
}

}  // namespace holdout
