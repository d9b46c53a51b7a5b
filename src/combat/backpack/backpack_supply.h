#pragma once

#include <memory>
#include <vector>

#include "combat/backpack/backpack_base.h"
#include "combat/backpack/backpack_supply_slot.h"
#include "engine/scene/event.h"

namespace holdout {

/// The health kits and shields that a character carries, in stacks. They are lost at death.
class BackpackSupply final : public BackpackBase {
 public:
  using SlotList = std::vector<std::shared_ptr<BackpackSupplySlot>>;

  static void Describe(Fields<BackpackSupply>& fields);

  Event<BackpackSupply&, BackpackSupplySlot&> OnSlotWillBeConsumed;

  /// Oldest first.
  const SlotList& SupplySlots() const { return supplySlots; }
  /// The oldest such stack, or null.
  BackpackSupplySlot* GetAnySlotByType(SupplyType type) const;
  BackpackSupplySlot* GetAnyHealth() const { return GetAnySlotByType(SupplyType::health); }
  BackpackSupplySlot* GetAnyShield() const { return GetAnySlotByType(SupplyType::shield); }
  bool SupplyIsAvailable(SupplyType type) const { return GetAnySlotByType(type) != nullptr; }

  /// Starts a cast, unless the character is moving or reloading. Only a finished cast costs one.
  void ConsumeSupply(BackpackSupplySlot& slot);
  void ConsumeSupplyByType(SupplyType type);
  void RemoveSupply(BackpackSupplySlot& slot, bool removeSlot);

  void Initialize(Character& owner, const BackpackSlotGroups& groups) override;
  bool IsPickUpLootAvailable(const LootType& lootType) const override;
  void PickUpLoot(Loot& loot) override;
  void ThrowOutLoot(BackpackSlot& slot, bool removeSlot,
                    ILootThrowDirectionProvider* directions) override;
  void ThrowOutOnDeathLoot(ILootThrowDirectionProvider& directions) override;

 private:
  BackpackSlots* GetAvailableSlots(const LootType& lootType) const;
  BackpackSupplySlot& TakeSupply(const LootType& lootType, BackpackSlots& group);
  void UpdateBackpackSlotsState(const LootType& lootType);

  std::vector<BackpackSlotCapacity> slotCapacitySettings;

  SlotList supplySlots;
};

}  // namespace holdout
