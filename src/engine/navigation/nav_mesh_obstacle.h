#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace holdout {

struct Convex;

/// Cuts a hole into the navigation mesh while it is enabled: for crates, fences and whatever
/// else comes and goes. The hole is wider than the shape by the agents' radius.
class NavMeshObstacle final : public Component {
 public:
  enum class Shape { Box, Cylinder };

  static void Describe(Fields<NavMeshObstacle>& fields);

  /// As it stands in the world now, but always upright.
  Convex WorldShape() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;

  Shape shape = Shape::Box;
  Vec3 center{0};
  Vec3 size{1};  ///< A cylinder is as wide as the larger of x and z.
};

}  // namespace holdout
