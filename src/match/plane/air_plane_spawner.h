#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace holdout {

class AirPlane;

/// Picks a straight route across the map for the drop plane, and sends the plane on its way.
class AirPlaneSpawner final : public Component {
 public:
  struct AirPlaneInfo {
    Vec3 SpawnPosition = kZero;
    Quat SpawnRotation = kNoRotation;  ///< The plane flies along its right axis.
    Vec3 TargetPosition = kZero;
  };
  struct Line {
    Vec3 startPoint = kZero;
    Vec3 endPoint = kZero;
  };
  /// A place on the ground: `y` is the world's z.
  struct Point {
    double x = 0;
    double y = 0;
  };

  static void Describe(Fields<AirPlaneSpawner>& fields);

  /// The plane last spawned; null once it is gone.
  AirPlane* GetAirPlane() const { return airPlane; }
  void SetAirPlane(AirPlane* plane);

  /// A random route. The marker's scale is the size of the playable area.
  AirPlaneInfo GetSpawnPosition(const SceneObject& extentsMarker) const;
  void Spawn(const AirPlaneInfo& route);

  /// Where the route ends, a little inside the area with these half sizes round the origin.
  Vec3 GetTargetPoint(Vec3 spawnPosition, Quat rotation, Vec3 extents) const;
  static std::optional<Point> FindIntersection(const Line& a, const Line& b,
                                               double tolerance = 0.001);
  /// Whether the point lies in the rectangle that the segment spans.
  static bool IsInsideLine(const Line& line, Point point);

 private:
  float paddingFromEdge = 3;
  float maxSpawnDeviationAngle = 30;  ///< From one extreme to the other.
  float spawnHeight = 10;
  Ref<AirPlane> planePrefab;

  Ref<AirPlane> airPlane;
};

}  // namespace holdout
