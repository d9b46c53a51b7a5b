#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace holdout {

/// Bakes the navigation mesh from the colliders of a map. There is one mesh at a time: it lasts
/// until its surface is destroyed or another is baked.
class NavMeshSurface final : public Component {
 public:
  static void Describe(Fields<NavMeshSurface>& fields);

  /// Takes the enabled, solid colliders of this object's scene, whether or not their own hooks
  /// have run yet. Left out are characters, rigid bodies and whatever is on or under a
  /// `NavMeshObstacle`. Seen from above, with y for z, no ground outside `within` is walkable,
  /// when it is given.
  void BuildNavMesh(std::vector<Vec2> within = {});

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;

  LayerMask layers = LayerMask::Everything();
  Vec3 center{0};  ///< With `size`, the box to bake, around this object's position.
  Vec3 size{0};    ///< Zero takes in all the colliders.
  float agentRadius = 0.5f;
  float agentHeight = 1.8f;
  float stepHeight = 0.3f;
  float maxSlope = 45;  ///< Degrees.
  float cellSize = 0.25f;
};

}  // namespace holdout
