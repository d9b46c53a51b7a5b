#pragma once

#include <memory>
#include <vector>

#include "combat/backpack/backpack_slots.h"
#include "combat/loot/tables/on_death_loot_definition.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BackpackBase;
class Character;
class ILootThrowDirectionProvider;
class Loot;

/// The shape of a backpack, and what bursts out of it at death.
struct BackpackSettings {
  static void Describe(Fields<BackpackSettings>& fields);

  std::vector<BackpackSlotsSettings> slotsSettings;  ///< The first group is the one on screen.
  float onDeathLootSpeed = 0;
  int onDeathAdditionalLootCount = 0;  ///< Draws from the definitions.
  std::vector<OnDeathLootDefinition> onDeathLootDefinitions;
};

/// A character's inventory. It owns the slots, and leaves each kind of loot to one of the sections
/// beside it on its object.
class Backpack final : public BaseBehaviour {
 public:
  static void Describe(Fields<Backpack>& fields);

  void Initialize(Character& owner);

  /// Null for a kind that no section takes.
  BackpackBase* GetBackpackByType(LootGenericType lootGenericType) const;
  bool IsPickUpLootAvailable(const LootType& lootType) const;
  void PickUpLoot(Loot& loot);
  void ThrowOutOnDeathLoot();

 private:
  void OnCreate() override;

  void ThrowAdditionalLoot(ILootThrowDirectionProvider& directions) const;

  std::shared_ptr<BackpackSettings> settings;

  Ref<Character> character;
  std::vector<Ref<BackpackBase>> backpacksByType;  ///< In authored order.
  BackpackSlotGroups backpackSlots;
};

}  // namespace holdout
