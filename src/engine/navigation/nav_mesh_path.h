#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

enum class NavMeshPathStatus {
  Complete = 0,
  Partial = 1,  ///< The goal cannot be reached; the path ends as near to it as it can.
  Invalid = 2,  ///< The start or the goal is off the mesh; there are no corners.
};

/// A way over the navigation mesh, in straight lines from corner to corner.
struct NavMeshPath {
  float Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
  }

  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  std::vector<Vec3> corners;  ///< From the start to the end, both included.
  Vec3 goal{0};               ///< On the mesh; the last corner of a complete path.

  /// The ground it crosses and the state of the mesh when it did, for an agent to follow it by.
  std::vector<std::uint32_t> polygons;
  int revision = 0;
};

}  // namespace holdout
