#pragma once

#include <memory>
#include <vector>

#include "combat/backpack/backpack_slot.h"
#include "engine/content/table.h"

namespace holdout {

struct BackpackSlotsSettings {
  static void Describe(Fields<BackpackSlotsSettings>& fields);

  int slotsCount = 0;
  std::vector<LootType> supportedLoot;  ///< Accepted even if also listed as unsupported.
  std::vector<LootType> unsupportedLoot;
};

/// A row of slots, for which weapons and supplies compete. It remembers which slot can take more of
/// a type of loot, and of which types it holds all it can.
class BackpackSlots {
 public:
  using SlotList = std::vector<std::shared_ptr<BackpackSlot>>;

  explicit BackpackSlots(BackpackSlotsSettings groupSettings);

  const SlotList& Slots() const { return slots; }
  /// By rising index.
  const SlotList& FreeSlots() const { return freeSlots; }

  bool IsSupportedSlots(const LootType& lootType) const;
  /// Supports the type, and has a free slot or one that takes more of it.
  bool HasRoomFor(const LootType& lootType) const;
  bool ContainsSlot(const BackpackSlot& slot) const;

  /// Puts a new slot of the section's kind in the lowest free place.
  template <class Slot, class Section>
  std::shared_ptr<Slot> TakeSlot(Section& section, const LootType& lootType) {
    auto slot = std::make_shared<Slot>(*freeSlots.at(0), section);
    Occupy(slot, lootType);
    return slot;
  }
  /// Also clears the marks of its type. The slot stays on show until its place is taken again.
  void FreeSlot(BackpackSlot& slot);

  bool IsFull(const LootType& lootType) const;
  /// The slot that takes more of the type, or null.
  BackpackSlot* NotFullSlot(const LootType& lootType) const;
  void MarkFull(const LootType& lootType);
  /// Unless another slot of its type has the mark already.
  void MarkNotFull(BackpackSlot& slot);
  void ClearMarks(const LootType& lootType);

 private:
  void Occupy(const std::shared_ptr<BackpackSlot>& slot, const LootType& lootType);

  BackpackSlotsSettings settings;
  SlotList slots;
  SlotList freeSlots;
  std::vector<LootType> fullSlots;
  Table<LootType, Ref<BackpackSlot>> notFullSlots;
};

using BackpackSlotGroups = std::vector<std::shared_ptr<BackpackSlots>>;

}  // namespace holdout
