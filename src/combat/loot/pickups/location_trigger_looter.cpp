/*
 * Remembers the character who entered last and offers them the loot on each late update until it
 * can be taken, or until they leave.
 */
#include "combat/loot/pickups/location_trigger_looter.h"

#include "characters/character.h"
#include "combat/loot/pickups/loot.h"

namespace holdout {

void LocationTriggerLooter::OnCreate() { boundLootable = GetComponent<ILootable>(); }

void LocationTriggerLooter::OnLateUpdate() {
  Character* character = lootingCharacter;
  if (character == nullptr) return;
  // Repeated while they wait, because another character's exit clears the one that a `Loot`
  // remembers.
  boundLootable->OnLootTriggerWithCharacter(*character, true);
  if (!boundLootable->IsAvailableToBeLooted(character)) return;
  // Forgotten before the handover, so the next update does not offer it again.
  lootingCharacter = nullptr;
  boundLootable->AcquireLoot(*character);
}

void LocationTriggerLooter::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (auto* character = dynamic_cast<Character*>(&other)) lootingCharacter = character;
}

void LocationTriggerLooter::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  auto* character = dynamic_cast<Character*>(&other);
  if (character == nullptr) return;
  if (character == lootingCharacter) lootingCharacter = nullptr;
  boundLootable->OnLootTriggerWithCharacter(*character, false);
}

}  // namespace holdout
