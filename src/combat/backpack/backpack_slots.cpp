/*
 * Tracks which places in a row are free, and which types of loot are full or can still be topped
 * up. `slots` is indexed by place, while `freeSlots` holds the free ones in rising order. Sections
 * take a place, mark it as it fills, and free it when it empties.
 */
#include "combat/backpack/backpack_slots.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "gui/hud/backpack_slot_hud.h"

namespace holdout {
namespace {

bool IsListed(const std::vector<LootType>& list, const LootType& lootType) {
  return std::ranges::find(list, lootType) != list.end();
}

}  // namespace

void BackpackSlotsSettings::Describe(Fields<BackpackSlotsSettings>& fields) {
  fields.Add("slotsCount", &BackpackSlotsSettings::slotsCount);
  fields.Add("supportedLoot", &BackpackSlotsSettings::supportedLoot);
  fields.Add("unsupportedLoot", &BackpackSlotsSettings::unsupportedLoot);
}

BackpackSlots::BackpackSlots(BackpackSlotsSettings groupSettings)
    : settings(std::move(groupSettings)) {
  for (int index = 0; index < settings.slotsCount; ++index) {
    slots.push_back(std::make_shared<BackpackSlot>(nullptr, index));
  }
  freeSlots = slots;
}

// A type in neither list is accepted, so `supportedLoot` only overrides `unsupportedLoot` and
// excludes nothing by itself.
bool BackpackSlots::IsSupportedSlots(const LootType& lootType) const {
  return IsListed(settings.supportedLoot, lootType) ||
         !IsListed(settings.unsupportedLoot, lootType);
}

bool BackpackSlots::HasRoomFor(const LootType& lootType) const {
  return IsSupportedSlots(lootType) && (!freeSlots.empty() || NotFullSlot(lootType) != nullptr);
}

bool BackpackSlots::ContainsSlot(const BackpackSlot& slot) const {
  // A replaced slot shares its index with its successor, so the object itself is compared too.
  return slot.Index() < std::ssize(slots) && slots[slot.Index()].get() == &slot;
}

void BackpackSlots::Occupy(const std::shared_ptr<BackpackSlot>& slot, const LootType& lootType) {
  slot->SetLootType(lootType);
  slots[slot->Index()] = slot;
  // `TakeSlot` copies the index of the first free slot, so the first entry is the one to drop.
  freeSlots.erase(freeSlots.begin());
  if (BackpackSlotHUD* view = slot->GetBackpackSlotHUD()) view->Initialize(slot);
}

void BackpackSlots::FreeSlot(BackpackSlot& slot) {
  // Keeps the order that `TakeSlot` relies on for the lowest place: freeing 3 when 1 and 4 are
  // free gives 1, 3, 4. Freeing a slot twice changes nothing.
  const auto place = std::ranges::lower_bound(freeSlots, slot.Index(), {}, &BackpackSlot::Index);
  if (place != freeSlots.end() && place->get() == &slot) return;
  freeSlots.insert(place, slot.shared_from_this());
  ClearMarks(slot.GetLootType());
}

bool BackpackSlots::IsFull(const LootType& lootType) const { return IsListed(fullSlots, lootType); }

BackpackSlot* BackpackSlots::NotFullSlot(const LootType& lootType) const {
  const Ref<BackpackSlot>* slot = notFullSlots.Find(lootType);
  return slot != nullptr ? slot->Get() : nullptr;
}

void BackpackSlots::MarkFull(const LootType& lootType) {
  // Prevents a duplicate entry, and drops the slot that was taking more of this type.
  ClearMarks(lootType);
  fullSlots.push_back(lootType);
}

void BackpackSlots::MarkNotFull(BackpackSlot& slot) {
  if (NotFullSlot(slot.GetLootType()) == nullptr) notFullSlots[slot.GetLootType()] = slot;
}

void BackpackSlots::ClearMarks(const LootType& lootType) {
  std::erase(fullSlots, lootType);
  notFullSlots.Remove(lootType);
}

}  // namespace holdout
