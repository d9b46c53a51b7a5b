#include "combat/projectiles/loot_fly_component.h"

#include "combat/loot/loot_rotation.h"
#include "engine/content/fields.h"

namespace holdout {

void LootFlyComponent::Describe(Fields<LootFlyComponent>& fields) {
  FlyComponent::Describe(fields);
  fields.Add("lootRotation", &LootFlyComponent::lootRotation);
}

void LootFlyComponent::OnHit(SceneObject& body, const RaycastHit& hit) {
  FlyComponent::OnHit(body, hit);
  if (lootRotation) lootRotation->SetIsRotating(true);
}

}  // namespace holdout
