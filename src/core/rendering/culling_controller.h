#pragma once

#include <optional>
#include <vector>

#include "engine/render/frame/culling_group.h"

namespace holdout {

/// Lends out bounding spheres and reports when one enters or leaves a camera's view.
class CullingController {
 public:
  static constexpr int GROUP_LIMIT = 500;

  explicit CullingController(Camera* targetCamera);

  /// For every sphere: subscribers pick out their own index.
  Event<CullingController&, const CullingEvent&> OnStateChanged;

  /// The index of a free sphere, now placed; empty when all are taken.
  std::optional<int> Pop(Vec3 position, float radius);
  void Push(int sphereIdx);
  void SetSpherePosition(int sphereIdx, Vec3 position);
  bool IsSphereVisible(int sphereIdx) const { return group.IsVisible(sphereIdx); }

 private:
  CullingGroup group;
  std::vector<int> boundingSphereIndices;  ///< The free ones; the next is at the back.
};

}  // namespace holdout
