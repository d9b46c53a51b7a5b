#pragma once

#include <optional>
#include <string_view>

#include "engine/navigation/nav_mesh_path.h"

namespace holdout {

/// Questions about the ground that can be walked on. Until a `NavMeshSurface` has been baked
/// there is none, and every answer is empty.
class NavMesh {
 public:
  static constexpr int kAllAreas = -1;
  /// The mask of the area "Walkable".
  static constexpr int kWalkable = 1;

  /// The index of an area, whose mask is 1 shifted left by it; -1 for an unknown name.
  static int AreaFromName(std::string_view name);

  /// The nearest point of the mesh no further than `maxDistance` from `position`. Over the mesh
  /// it has exactly the x and z of `position`.
  static std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance,
                                            int areaMask = kAllAreas);

  static NavMeshPath CalculatePath(Vec3 from, Vec3 to, int areaMask = kAllAreas);
};

}  // namespace holdout
