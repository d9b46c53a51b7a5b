#pragma once

#include <memory>
#include <vector>

#include "combat/backpack/backpack_slots.h"
#include "combat/loot/drops/loot_throw_directions.h"
#include "engine/scene/component.h"

namespace holdout {

class Character;
class Loot;

struct BackpackSlotCapacity {
  static void Describe(Fields<BackpackSlotCapacity>& fields);

  LootType lootType;
  int capacity = 0;
};

/// Base of the sections of a backpack, each of which looks after one kind of loot.
class BackpackBase : public Component {
 public:
  static constexpr float kThrowLootHeight = 0.8f;

  static void Describe(Fields<BackpackBase>& fields);

  LootGenericType GetLootGenericType() const { return lootGenericType; }
  const BackpackSlotGroups& Slots() const { return slots; }
  Character& GetCharacter() const { return *character; }

  virtual void Initialize(Character& owner, const BackpackSlotGroups& groups);
  virtual bool IsPickUpLootAvailable(const LootType& /*lootType*/) const { return false; }
  /// Only for loot that `IsPickUpLootAvailable` accepts.
  virtual void PickUpLoot(Loot& /*loot*/) {}
  /// Empties a slot onto the ground; without `directions`, in a fan ahead of the character.
  /// `removeSlot` is false only while the section empties its whole list.
  virtual void ThrowOutLoot(BackpackSlot& /*slot*/, bool /*removeSlot*/,
                            ILootThrowDirectionProvider* /*directions*/) {}
  /// How many pick-ups `ThrowOutOnDeathLoot` would throw.
  virtual int GetThrowLootCount() const { return 0; }
  virtual void ThrowOutOnDeathLoot(ILootThrowDirectionProvider& /*directions*/) {}

  /// Where in `slots` the empty, enabled slot with the lowest index stands; -1 when there is none.
  template <class Slot>
  static int GetAvailableSlotIdx(const std::vector<std::shared_ptr<Slot>>& slots) {
    const std::shared_ptr<Slot>* lowest = nullptr;
    for (const std::shared_ptr<Slot>& slot : slots) {
      if (slot->IsDisabled() || !slot->IsEmpty()) continue;
      if (lowest == nullptr || slot->Index() < (*lowest)->Index()) lowest = &slot;
    }
    return lowest != nullptr ? static_cast<int>(lowest - slots.data()) : -1;
  }

 protected:
  Vec3 ThrowOrigin() const;
  /// The next `count` velocities of `directions`, or else a fan of them ahead of the character.
  std::vector<Vec3> ThrowVelocities(int count, ILootThrowDirectionProvider* directions) const;
  /// Throws for a slot that none of the groups holds.
  BackpackSlots& GroupOf(const BackpackSlot& slot) const;

  Ref<Character> character;

 private:
  LootGenericType lootGenericType = LootGenericType::None;

  BackpackSlotGroups slots;
};

}  // namespace holdout
