#pragma once

#include <vector>

#include "combat/backpack/backpack_slot.h"

namespace holdout {

class BackpackSupply;

/// A stack of health kits or shields of one kind.
class BackpackSupplySlot final : public BackpackSlot {
 public:
  BackpackSupplySlot(const BackpackSlot& other, BackpackSupply& owner);

  int ContainerCapacity() const { return containerCapacity; }
  void SetContainerCapacity(int value) { containerCapacity = value; }
  int ContainerCount() const { return static_cast<int>(storedSupplies.size()); }
  bool IsFull() const { return ContainerCount() >= containerCapacity; }
  const LootType& ContainerGetItemAtIndex(int at) const { return storedSupplies.at(at); }
  /// Throws when the stack is full.
  void ContainerAddItem(const LootType& item);
  /// Removing the last one gives up the slot.
  void ContainerRemoveItem(const LootType& item);
  void ContainerClear();

  bool IsEmpty() const override { return storedSupplies.empty(); }
  void OnSlotPressed(BackpackSlotHUD& view, bool shownSelected) override;
  void OnSlotLongPressed(BackpackSlotHUD& view) override;

 private:
  void RefreshHUD();

  Ref<BackpackSupply> backpackSupply;
  std::vector<LootType> storedSupplies;
  int containerCapacity = 0;
};

}  // namespace holdout
