/*
 * Binds the two fields of a death drop to their content names, with the loot type marked as
 * required.
 */
#include "combat/loot/tables/on_death_loot_definition.h"

#include "engine/content/fields.h"

namespace holdout {

void OnDeathLootDefinition::Describe(Fields<OnDeathLootDefinition>& fields) {
  fields.Add("lootType", &OnDeathLootDefinition::lootType).Required();
  fields.Add("spawnChance", &OnDeathLootDefinition::spawnChance);
}

}  // namespace holdout
