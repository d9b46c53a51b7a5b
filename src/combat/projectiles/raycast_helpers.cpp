/*
 * Answers collision queries for a sphere and a box through the physics engine. IsCollided probes
 * with a ray from the centre to the edge of the shape, Cast sweeps the whole shape along the path,
 * and GetCollidePosition turns a hit into a position for the centre.
 */
#include "combat/projectiles/raycast_helpers.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

/// A cast ignores what it starts in, so a sphere backs off by this share of its radius.
constexpr float kSphereRunUp = 0.1f;

}  // namespace

void SphereRaycastComponent::Describe(Fields<SphereRaycastComponent>& fields) {
  fields.Add("radius", &SphereRaycastComponent::radius);
}

std::optional<RaycastHit> SphereRaycastComponent::IsCollided(Vec3 position, Vec3 direction, Quat,
                                                             LayerMask mask) const {
  return Physics::Raycast(position, direction, radius, mask);
}

std::optional<RaycastHit> SphereRaycastComponent::Cast(Vec3 position, Vec3 direction, Quat,
                                                       float maxDistance, LayerMask mask) const {
  // With a radius of 0.5 the start moves back by 0.05 and the sweep grows by the same 0.05, so its
  // far end stays where it was.
  const float runUp = radius * kSphereRunUp;
  return Physics::SphereCast(position - Normalized(direction) * runUp, radius, direction,
                             maxDistance + runUp, mask);
}

Vec3 SphereRaycastComponent::GetCollidePosition(const RaycastHit& hit) const {
  return hit.point + hit.normal * radius;
}

void BoxRaycastComponent::Describe(Fields<BoxRaycastComponent>& fields) {
  fields.Add("extents", &BoxRaycastComponent::extents);
}

std::optional<RaycastHit> BoxRaycastComponent::IsCollided(Vec3 position, Vec3 direction, Quat,
                                                          LayerMask mask) const {
  return Physics::Raycast(position, direction, Length(Normalized(direction) * extents), mask);
}

std::optional<RaycastHit> BoxRaycastComponent::Cast(Vec3 position, Vec3 direction, Quat orientation,
                                                    float maxDistance, LayerMask mask) const {
  return Physics::BoxCast(position, extents, direction, orientation, maxDistance, mask);
}

Vec3 BoxRaycastComponent::GetCollidePosition(const RaycastHit& hit) const {
  // Each axis of the normal is scaled by its own half size: a normal of (0, 1, 0) and a half
  // height of 0.5 put the centre 0.5 above the point.
  return hit.point + hit.normal * extents;
}

}  // namespace holdout
