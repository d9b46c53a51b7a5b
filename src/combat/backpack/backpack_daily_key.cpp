/*
 * Counts daily keys and reports them to the missions for the local player, then has the daily key
 * items removed.
 */
#include "combat/backpack/backpack_daily_key.h"

#include "characters/character.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/pickups/loot.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/pickups/daily_keys_controller.h"

namespace holdout {

void BackpackDailyKey::PickUpLoot(Loot& loot) {
  // For other characters this leaves the mission, the total and the key items untouched.
  if (!character->IsLocalPlayer()) return;
  const int amount = dynamic_cast<LootDefinitionDailyKey&>(loot.BoundLootDefinition()).KeysAmount();
  MissionsController::Instance().AddValue(MissionType::PickUpKeysFromChestsDaily, amount);
  keysAmount += amount;
  DailyKeysController::Instance().RemoveAllDailyKeyItems();
}

}  // namespace holdout
