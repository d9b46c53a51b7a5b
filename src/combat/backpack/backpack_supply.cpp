/*
 * Keeps a character's supplies in stacks and moves them in and out of the slot groups. A pick-up
 * joins a stack with room or opens a new one. Consuming starts a cast in the character's supply
 * handler, and the item leaves its stack only when the callback reports success. The groups' marks
 * decide where the next pick-up goes, so they are refreshed after a stack gains or loses an item.
 */
#include "combat/backpack/backpack_supply.h"

#include <algorithm>
#include <stdexcept>

#include "characters/character.h"
#include "combat/loot/drops/loot_factory.h"
#include "combat/loot/pickups/loot.h"
#include "combat/supplies/character_supply_handler.h"
#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"

namespace holdout {

void BackpackSupply::Describe(Fields<BackpackSupply>& fields) {
  BackpackBase::Describe(fields);
  fields.Add("slotCapacitySettings", &BackpackSupply::slotCapacitySettings);
}

void BackpackSupply::Initialize(Character& owner, const BackpackSlotGroups& groups) {
  BackpackBase::Initialize(owner, groups);
  supplySlots.clear();
}

// The list grows only at its end, so the first match is the oldest. A stack whose cast is still
// running is not skipped.
BackpackSupplySlot* BackpackSupply::GetAnySlotByType(SupplyType type) const {
  for (const auto& slot : supplySlots) {
    if (slot->GetLootType().supplyType == type) return slot.get();
  }
  return nullptr;
}

BackpackSlots* BackpackSupply::GetAvailableSlots(const LootType& lootType) const {
  for (const auto& group : Slots()) {
    if (group->HasRoomFor(lootType)) return group.get();
  }
  return nullptr;
}

bool BackpackSupply::IsPickUpLootAvailable(const LootType& lootType) const {
  return GetAvailableSlots(lootType) != nullptr;
}

void BackpackSupply::PickUpLoot(Loot& loot) {
  const LootType& lootType = loot.BoundLootDefinition().GetLootType();
  BackpackSlots* group = GetAvailableSlots(lootType);
  if (group == nullptr) throw std::logic_error("No room for " + loot.Name());

  // With a capacity of 3, the second and third pick-ups join the first one's stack, and the fourth
  // opens another if the group has room.
  auto* stack = dynamic_cast<BackpackSupplySlot*>(group->NotFullSlot(lootType));
  if (stack == nullptr) stack = &TakeSupply(lootType, *group);
  stack->ContainerAddItem(lootType);
  UpdateBackpackSlotsState(lootType);
  Destroy(loot.Object());
}

BackpackSupplySlot& BackpackSupply::TakeSupply(const LootType& lootType, BackpackSlots& group) {
  const SupplyDefinitionBase* definition = SupplyManager::GetSupplyDefinition(lootType);
  const auto row =
      std::ranges::find(slotCapacitySettings, lootType, &BackpackSlotCapacity::lootType);
  // Checked before a slot is taken, so that a throw leaves the group and the list as they were.
  if (definition == nullptr || row == slotCapacitySettings.end()) {
    throw std::out_of_range("A supply needs a definition and a capacity");
  }

  const auto stack = group.TakeSlot<BackpackSupplySlot>(*this, lootType);
  // The capacity is 0 until this call, which makes even an empty stack count as full, so
  // PickUpLoot could not add to it.
  stack->SetContainerCapacity(row->capacity);
  stack->SetIconImage(definition->HudIcon());
  stack->SetRarityIconImage(definition->Background());
  supplySlots.push_back(stack);
  return *stack;
}

// One type can have several stacks, so its marks are worked out afresh from them all.
void BackpackSupply::UpdateBackpackSlotsState(const LootType& lootType) {
  for (const auto& group : Slots()) group->ClearMarks(lootType);
  for (const auto& stack : supplySlots) {
    if (stack->GetLootType() != lootType) continue;
    BackpackSlots& group = GroupOf(*stack);
    // Within a group, a stack with room outweighs a full one: the full mark is set only when no
    // stack there has been marked as having room.
    if (!stack->IsFull()) {
      group.MarkNotFull(*stack);
    } else if (group.NotFullSlot(lootType) == nullptr) {
      group.MarkFull(lootType);
    }
  }
}

void BackpackSupply::ConsumeSupply(BackpackSupplySlot& slot) {
  if (slot.IsEmpty() || character->IsDead() || character->IsMotionInteracted()) return;
  const IMagazineCase* magazine = character->CurrentWeapon().GetMagazineCase();
  if (magazine != nullptr && magazine->IsReloading()) return;

  OnSlotWillBeConsumed(*this, slot);
  slot.SetIsDisabled(true);
  // The callback shares ownership, because the stack may leave the list before the cast ends.
  const auto stack = std::static_pointer_cast<BackpackSupplySlot>(slot.shared_from_this());
  const auto onCastEnded = [this, stack](CharacterSupplyHandler::ActivateResult result) {
    stack->SetIsDisabled(false);
    if (result != CharacterSupplyHandler::ActivateResult::Success) return;
    stack->ContainerRemoveItem(stack->GetLootType());
    // Needed when items remain: a stack that falls from 3 of 3 to 2 of 3 has room again.
    UpdateBackpackSlotsState(stack->GetLootType());
  };
  character->Info().characterSupplyHandler->Activate(slot.GetLootType(), onCastEnded);
}

void BackpackSupply::ConsumeSupplyByType(SupplyType type) {
  if (BackpackSupplySlot* slot = GetAnySlotByType(type)) ConsumeSupply(*slot);
}

void BackpackSupply::ThrowOutLoot(BackpackSlot& slot, bool removeSlot,
                                  ILootThrowDirectionProvider* directions) {
  auto& stack = dynamic_cast<BackpackSupplySlot&>(slot);
  if (stack.IsEmpty()) return;
  // Or it would be both drunk and on the ground.
  if (stack.IsDisabled()) {
    character->Info().characterSupplyHandler->Deactivate(
        CharacterSupplyHandler::ActivateResult::Cancelled);
  }
  // Each item becomes a pick-up of its own, so a stack of 3 asks for three velocities.
  for (const Vec3& velocity : ThrowVelocities(stack.ContainerCount(), directions)) {
    LootFactory::Instance().ThrowSupply(stack.GetLootType(), ThrowOrigin(),
                                        LootInstantiateData(velocity));
  }
  RemoveSupply(stack, removeSlot);
}

void BackpackSupply::RemoveSupply(BackpackSupplySlot& slot, bool removeSlot) {
  GroupOf(slot).FreeSlot(slot);
  slot.ContainerClear();
  // Without removal the stack stays listed and the marks are left alone.
  if (!removeSlot) return;
  std::erase_if(supplySlots, [&](const auto& other) { return other.get() == &slot; });
  UpdateBackpackSlotsState(slot.GetLootType());
}

void BackpackSupply::ThrowOutOnDeathLoot(ILootThrowDirectionProvider&) {
  // Nothing is dropped here. The list is emptied first, and the temporary keeps the stacks alive
  // during the loop.
  for (const auto& stack : std::exchange(supplySlots, {})) RemoveSupply(*stack, false);
}

}  // namespace holdout
