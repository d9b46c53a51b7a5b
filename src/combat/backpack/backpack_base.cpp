/*
 * Gives the sections their shared groundwork: the owner, the slot groups, and the start and
 * velocities of thrown loot. `Initialize` must run first, as the throws read the character and
 * `GroupOf` searches the groups.
 */
#include "combat/backpack/backpack_base.h"

#include <stdexcept>

#include "characters/character.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr float kFanDegrees = 180;

}  // namespace

void BackpackSlotCapacity::Describe(Fields<BackpackSlotCapacity>& fields) {
  fields.Add("lootType", &BackpackSlotCapacity::lootType).Required();
  fields.Add("capacity", &BackpackSlotCapacity::capacity);
}

void BackpackBase::Describe(Fields<BackpackBase>& fields) {
  fields.Add("lootGenericType", &BackpackBase::lootGenericType).Required();
}

void BackpackBase::Initialize(Character& owner, const BackpackSlotGroups& groups) {
  character = owner;
  slots = groups;
}

Vec3 BackpackBase::ThrowOrigin() const {
  return Flat(character->Position()) + kUp * kThrowLootHeight;
}

std::vector<Vec3> BackpackBase::ThrowVelocities(int count,
                                                ILootThrowDirectionProvider* directions) const {
  // The fan is local, so a null `directions` can point to it only within this call; the velocities
  // are returned by value. A caller's provider advances by `count`, which keeps successive
  // sections from reusing its directions.
  SectorLootThrowDirectionProvider fan(character->GetLootThrowSpeed(), kFanDegrees, count);
  if (directions == nullptr) directions = &fan;
  std::vector<Vec3> velocities;
  for (int i = 0; i < count; ++i) velocities.push_back(directions->ConsumeDirection());
  return velocities;
}

BackpackSlots& BackpackBase::GroupOf(const BackpackSlot& slot) const {
  for (const auto& group : slots) {
    if (group->ContainsSlot(slot)) return *group;
  }
  throw std::invalid_argument("The slot is not in this backpack");
}

}  // namespace holdout
