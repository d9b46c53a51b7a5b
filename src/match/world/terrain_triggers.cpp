/*
 * Tells characters when they enter or leave foliage and water, and lets other code ask whether
 * water is near a point. The triggers keep no state of their own: it lives in the character or its
 * swimming component.
 */
#include "match/world/terrain_triggers.h"

#include "characters/buffs/character_in_water.h"
#include "characters/character.h"
#include "core/utility/layer_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "match/world/relayed.h"

namespace holdout {

void Leaves::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  if (Character* character = Behind<Character>(other)) character->SetIsInLeaves(true);
}

void Leaves::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  if (Character* character = Behind<Character>(other)) character->SetIsInLeaves(false);
}

bool Water::Holds(Vec3 point, float margin) {
  // The pond's surface lies on the same layer, and is no volume.
  const LayerMask water = Layers::Mask({LayerManager::L_WATER});
  // Overlaps with the water layer are not enough: the collider must be a trigger and carry Water
  // itself.
  for (const Collider* collider : Physics::OverlapSphere(point, margin, water)) {
    if (collider->IsTrigger() && collider->GetComponent<Water>()) return true;
  }
  return false;
}

void Water::CustomOnTriggerEnter(BaseBehaviour& other, Collider*) {
  // The swimming component must be the reported behaviour itself; unlike in Leaves, collider links
  // are not followed.
  if (auto* swimmer = dynamic_cast<CharacterInWater*>(&other)) swimmer->Swim();
}

void Water::CustomOnTriggerExit(BaseBehaviour& other, Collider*) {
  if (auto* swimmer = dynamic_cast<CharacterInWater*>(&other)) swimmer->Walk();
}

}  // namespace holdout
