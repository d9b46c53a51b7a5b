/*
 * Answers casts and overlap questions about the colliders of the current physics world. A query
 * builds a convex shape, has the collider index name candidates, and tests those one by one
 * against their exact shapes. Single-hit casts meet in `NearestHit`, a ray being a sphere of
 * radius 0, and overlaps meet in `Overlapping`. Unusable numbers lead to an empty result, not to
 * an error.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/solver/physics_world.h"

namespace holdout {
namespace {

/// Beyond any map, and still small enough to calculate with.
constexpr float kFarthest = 1e5f;

/// A shape on its way, once its numbers have been found to make sense.
struct Cast {
  // The direction is brought to unit length, so distances don't depend on it: (0, 0, 2) with a
  // limit of 5 sweeps 5 along z, not 10. An infinite limit becomes `kFarthest`, and a NaN limit
  // fails the comparison with 0.
  static std::optional<Cast> Of(const Convex& shape, Vec3 direction, float maxDistance) {
    const float length = Length(direction);
    const bool isSound = shape.IsSound() && std::isfinite(length) && length > 0 && maxDistance >= 0;
    if (!isSound) return std::nullopt;
    return Cast{shape, direction / length, std::min(maxDistance, kFarthest)};
  }

  const std::vector<ColliderEntry*>& Candidates(LayerMask mask) const {
    return PhysicsWorld::Current().Colliders().Along(shape, direction, distance, mask);
  }

  std::optional<RaycastHit> Against(const ColliderEntry& entry) const {
    const auto hit = Sweep(shape, direction, distance, entry.shape);
    if (!hit) return std::nullopt;
    return RaycastHit{hit->point, hit->normal, hit->distance, entry.collider};
  }

  Convex shape;
  Vec3 direction;
  float distance;
};

std::optional<RaycastHit> NearestHit(const Convex& shape, Vec3 direction, float maxDistance,
                                     LayerMask mask) {
  std::optional<Cast> cast = Cast::Of(shape, direction, maxDistance);
  if (!cast) return std::nullopt;

  std::optional<RaycastHit> nearest;
  for (const ColliderEntry* entry : cast->Candidates(mask)) {
    if (const auto hit = cast->Against(*entry)) {
      nearest = hit;
      // Each hit shortens the cast, so a later hit can't be farther away and may replace the
      // earlier one unchecked. After a hit at 3, a collider at 5 is out of reach. The candidates
      // were chosen with the full distance and stay the same during the loop.
      cast->distance = hit->distance;
    }
  }
  return nearest;
}

std::vector<Collider*> Overlapping(const Convex& shape, LayerMask mask) {
  std::vector<Collider*> colliders;
  if (!shape.IsSound()) return colliders;
  // The index goes by the extent around the shape, so its finds still need the exact test.
  for (ColliderEntry* entry : PhysicsWorld::Current().Colliders().Near(shape.GetExtent(), mask)) {
    if (Overlap(shape, entry->shape)) colliders.push_back(entry->collider);
  }
  return colliders;
}

}  // namespace

LayerMask Physics::DefaultLayers() { return PhysicsWorld::Current().DefaultLayers(); }

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           LayerMask mask) {
  return SphereCast(origin, 0, direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance, LayerMask mask) {
  return NearestHit(Convex::Sphere(origin, radius), direction, maxDistance, mask);
}

std::optional<RaycastHit> Physics::BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                           Quat orientation, float maxDistance, LayerMask mask) {
  return NearestHit(Convex::Box(center, halfExtents, orientation), direction, maxDistance, mask);
}

std::vector<RaycastHit> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                            Quat orientation, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits;
  const auto cast = Cast::Of(Convex::Box(center, halfExtents, orientation), direction, maxDistance);
  if (!cast) return hits;

  for (const ColliderEntry* entry : cast->Candidates(mask)) {
    // Asked before the sweep, because a cast does not hit what it starts in. The cast keeps its
    // full length here, as farther hits count too.
    if (Overlap(cast->shape, entry->shape)) {
      hits.push_back({entry->shape.ClosestPoint(center), -cast->direction, 0, entry->collider});
    } else if (const auto hit = cast->Against(*entry)) {
      hits.push_back(*hit);
    }
  }
  // Being stable, the sort leaves hits at equal distance, such as several at 0, in the order of
  // the candidates.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  return Overlapping(Convex::Sphere(center, radius), mask);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation,
                                           LayerMask mask) {
  return Overlapping(Convex::Box(center, halfExtents, orientation), mask);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask) {
  // An unsound sphere touches nothing and gives false.
  return !OverlapSphere(center, radius, mask).empty();
}

}  // namespace holdout
