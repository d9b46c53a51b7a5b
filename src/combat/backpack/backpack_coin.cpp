/*
 * Adds picked-up coins to a running total that restarts at zero on `Initialize`, and reports the
 * local player's to the missions.
 */
#include "combat/backpack/backpack_coin.h"

#include "characters/character.h"
#include "combat/loot/definitions/loot_definition_kinds.h"
#include "combat/loot/pickups/loot.h"
#include "progression/missions/missions_controller.h"

namespace holdout {

void BackpackCoin::Initialize(Character& owner, const BackpackSlotGroups& groups) {
  BackpackBase::Initialize(owner, groups);
  coinsAmount = 0;
}

void BackpackCoin::PickUpLoot(Loot& loot) {
  // Read before the loot is destroyed; a definition of another kind throws `std::bad_cast`.
  const int amount = dynamic_cast<LootDefinitionCoin&>(loot.BoundLootDefinition()).CoinsAmount();
  coinsAmount += amount;
  if (character->IsLocalPlayer()) {
    MissionsController::Instance().AddValue(MissionType::PickUpCoinsOnLocationAchievement, amount);
  }
  Destroy(loot.Object());
}

}  // namespace holdout
