/*
 * Finds houses through the colliders that a sphere overlaps, following the link on each; a house
 * with several linked colliders in reach is listed once for each.
 */
#include "combat/loot/house_probe.h"

#include "core/behaviour/collider_link.h"
#include "engine/physics/physics.h"
#include "match/world/house.h"

namespace holdout {

std::vector<House*> HousesAround(Vec3 center, float radius) {
  std::vector<House*> houses;
  for (const Collider* collider : Physics::OverlapSphere(center, radius)) {
    const auto* link = collider->GetComponent<ColliderLink>();
    House* house = link != nullptr ? link->GetEventHandler<House>() : nullptr;
    if (house != nullptr) houses.push_back(house);
  }
  return houses;
}

}  // namespace holdout
