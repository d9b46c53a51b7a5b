/*
 * Finds houses through the links of the colliders that a sphere overlaps. Each matching collider
 * makes its own entry, so a house can appear twice, once with its hider and once with null.
 */
#include "combat/loot/placement/house_probe.h"

#include "core/behaviour/collider_link.h"
#include "engine/physics/physics.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"

namespace holdout {

std::vector<HouseAround> HousesAround(Vec3 center, float radius) {
  std::vector<HouseAround> houses;
  for (const Collider* collider : Physics::OverlapSphere(center, radius)) {
    const auto* link = collider->GetComponent<ColliderLink>();
    if (link == nullptr) continue;
    if (House* house = link->GetEventHandler<House>()) {
      houses.push_back({house, link->GetEventHandler<LocationTriggerHider>()});
    }
  }
  return houses;
}

}  // namespace holdout
