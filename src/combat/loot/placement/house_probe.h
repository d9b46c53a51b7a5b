#pragma once

#include <vector>

#include "engine/math/math.h"

namespace holdout {

class House;
class LocationTriggerHider;

/// How long loot and crates wait before they look for their house, so that all its colliders exist.
inline constexpr float kHouseProbeDelay = 0.2f;

/// A house touched by the probe, with the roof hider whose inside was touched (if it was).
struct HouseAround {
  House* house;
  LocationTriggerHider* hider;
};

std::vector<HouseAround> HousesAround(Vec3 center, float radius);

}  // namespace holdout
