#pragma once

#include <string>

#include "core/behaviour/base_behaviour.h"
#include "engine/render/models/outline.h"

namespace holdout {

/// Where feet stop: a line out in the shallows, as far off the waterline everywhere and never
/// past the map's edge. Walls stand along it, on its far side, and the navigation mesh ends at it.
class Shore final : public BaseBehaviour {
 public:
  static void Describe(Fields<Shore>& fields);

  /// Lays the line within the map and raises the walls, once; the line, seen from above with y
  /// for z, goes to the navigation mesh.
  const Outline& Raise(const Bounds& map);
  /// Whether feet may stand there: inside the line once it is laid.
  bool IsAshore(Vec3 point) const;

 private:
  void RaiseWalls();

  std::string coast;   ///< The model that lends the waterline.
  float wadeOut = 9;   ///< How far out from the waterline.
  float edgeRoom = 2;  ///< How far inside the map's edge at most.
  Outline line;
};

}  // namespace holdout
