#pragma once

#include "combat/loot/definitions/loot_type.h"

namespace holdout {

/// One of the extras that a dying character may leave behind.
struct OnDeathLootDefinition {
  static void Describe(Fields<OnDeathLootDefinition>& fields);

  LootType lootType;
  float spawnChance = 0;  ///< A fraction of 1.
};

}  // namespace holdout
