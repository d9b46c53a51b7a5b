#pragma once

#include <vector>

#include "engine/math/math.h"

namespace holdout {

class House;

/// How long loot and crates wait before they look for their house, so that all its colliders exist.
inline constexpr float kHouseProbeDelay = 0.2f;

std::vector<House*> HousesAround(Vec3 center, float radius);

}  // namespace holdout
