#include "match/world/terrain_triggers.h"

#include "characters/buffs/character_in_water.h"
#include "characters/character.h"
#include "match/world/relayed.h"

namespace holdout {

void Leaves::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (Character* character = Behind<Character>(other)) character->SetIsInLeaves(true);
}

void Leaves::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  if (Character* character = Behind<Character>(other)) character->SetIsInLeaves(false);
}

void Water::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (auto* swimmer = dynamic_cast<CharacterInWater*>(&other)) swimmer->Swim();
}

void Water::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  if (auto* swimmer = dynamic_cast<CharacterInWater*>(&other)) swimmer->Walk();
}

}  // namespace holdout
