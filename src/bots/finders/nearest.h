#pragma once

#include <limits>

#include "engine/math/math.h"

namespace holdout {

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// Of a list of pointers or `Ref`s, the nearest within `maxRange` that `accepts` takes; the first
/// of equals. Only those that would be the nearest so far are put to the test, so it may be dear.
template <class List, class Filter>
auto* Nearest(const List& candidates, Vec3 origin, float maxRange, Filter accepts) {
  decltype(&**candidates.begin()) nearest = nullptr;
  float best = kAnyDistance;
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    const float sqrDistance = SqrLength(candidate->Position() - origin);
    if (sqrDistance >= best || sqrDistance > maxRange * maxRange || !accepts(*candidate)) continue;
    best = sqrDistance;
    nearest = &*candidate;
  }
  return nearest;
}

template <class List>
auto* Nearest(const List& candidates, Vec3 origin) {
  return Nearest(candidates, origin, kAnyDistance, [](const auto&) { return true; });
}

}  // namespace holdout
