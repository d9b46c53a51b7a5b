#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/raycast_hit.h"
#include "engine/scene/layers.h"

namespace holdout {

/// Questions about the colliders of the running game.
///
/// All of them see triggers, see moves made earlier in the same frame, and skip whatever is
/// disabled or inactive. A direction need not be of unit length; a zero one, like anything that
/// is not a number, finds nothing. A mask left out means every layer but "Ignore Raycast" for a
/// cast, and every layer for an overlap.
class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// Every layer but "Ignore Raycast".
  static LayerMask DefaultLayers();

  /// The nearest hit. A collider that the ray or the shape starts in is not hit.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = kUnlimited,
                                           LayerMask mask = DefaultLayers());
  static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance = kUnlimited,
                                              LayerMask mask = DefaultLayers());
  static std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                           Quat orientation, float maxDistance = kUnlimited,
                                           LayerMask mask = DefaultLayers());

  /// Every hit, nearest first. A collider that the box starts in is hit at distance 0, at its
  /// point closest to `center`, with a normal against the direction.
  static std::vector<RaycastHit> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction,
                                            Quat orientation, float maxDistance = kUnlimited,
                                            LayerMask mask = DefaultLayers());

  /// The colliders that touch the shape, in the order in which they were enabled.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius,
                                              LayerMask mask = LayerMask::Everything());
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents,
                                           Quat orientation = kNoRotation,
                                           LayerMask mask = LayerMask::Everything());

  /// Whether any collider touches the sphere.
  static bool CheckSphere(Vec3 center, float radius, LayerMask mask = LayerMask::Everything());
};

}  // namespace holdout
