/*
 * Lets flight code ask about collisions without knowing the shape that is flying. A caller can
 * test for contact where it stands, sweep ahead along its path, and then pass a hit back to the
 * same helper to learn where to place the centre. The queries are const and keep nothing between
 * calls.
 */
#pragma once

#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/layers.h"

namespace holdout {

/// The shape with which a flying thing feels its way.
class IRaycastHelper {
 public:
  virtual ~IRaycastHelper() = default;

  /// What it already touches, standing at `position` and facing `direction`.
  virtual std::optional<RaycastHit> IsCollided(Vec3 position, Vec3 direction, Quat orientation,
                                               LayerMask mask) const = 0;
  // What it would meet first on the way, or empty when the path is free up to `maxDistance`.
  virtual std::optional<RaycastHit> Cast(Vec3 position, Vec3 direction, Quat orientation,
                                         float maxDistance, LayerMask mask) const = 0;
  /// Where its centre rests against the surface.
  virtual Vec3 GetCollidePosition(const RaycastHit& hit) const = 0;
};

// A sphere is the same from all sides, so its queries ignore the orientation.
class SphereRaycastComponent final : public BaseBehaviour, public IRaycastHelper {
 public:
  static void Describe(Fields<SphereRaycastComponent>& fields);

  std::optional<RaycastHit> IsCollided(Vec3 position, Vec3 direction, Quat orientation,
                                       LayerMask mask) const override;
  std::optional<RaycastHit> Cast(Vec3 position, Vec3 direction, Quat orientation, float maxDistance,
                                 LayerMask mask) const override;
  Vec3 GetCollidePosition(const RaycastHit& hit) const override;

 private:
  // Also the length of the contact ray, so it has to be above zero for IsCollided to reach
  // anything.
  float radius = 0;
};

class BoxRaycastComponent final : public BaseBehaviour, public IRaycastHelper {
 public:
  static void Describe(Fields<BoxRaycastComponent>& fields);

  std::optional<RaycastHit> IsCollided(Vec3 position, Vec3 direction, Quat orientation,
                                       LayerMask mask) const override;
  std::optional<RaycastHit> Cast(Vec3 position, Vec3 direction, Quat orientation, float maxDistance,
                                 LayerMask mask) const override;
  Vec3 GetCollidePosition(const RaycastHit& hit) const override;

 private:
  Vec3 extents = kZero;  ///< Half sizes.
};

}  // namespace holdout
