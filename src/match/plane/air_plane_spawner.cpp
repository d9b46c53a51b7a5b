/*
 * Works out a random straight route over a rectangle round the origin and launches the plane along
 * it. GetSpawnPosition picks an edge, a place on it and a heading, then GetTargetPoint follows
 * that heading to the edge where it leaves the area. Spawn takes the finished route, creates the
 * plane and gives it the target. The crossings are solved on the ground in x and z, and the height
 * is added last.
 */
#include "match/plane/air_plane_spawner.h"

#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "match/plane/air_plane.h"

namespace holdout {
namespace {

using Line = AirPlaneSpawner::Line;

/// The flight line starts clear of the edge that the plane enters by.
constexpr float kLineStart = 10;
// Has to reach beyond the far edge from wherever the plane enters, so it must exceed the area's
// diagonal.
constexpr float kLineEnd = 1000;

struct Entry {
  Vec3 offset;
  float yaw;
};

// Each yaw turns the plane's right axis, which is +x at yaw 0, towards the opposite edge: a plane
// entering at x = half.x gets 180 and flies towards -x.
Entry RandomEntry(Vec3 half) {
  switch (Random::Range(0, 4)) {
    case 0:
      return {{Random::Range(-half.x, half.x), 0, half.z}, 90};
    case 1:
      return {{half.x, 0, Random::Range(-half.z, half.z)}, 180};
    case 2:
      return {{Random::Range(-half.x, half.x), 0, -half.z}, -90};
    default:
      return {{-half.x, 0, Random::Range(-half.z, half.z)}, 0};
  }
}

/// The line z = slope * x + offset through a segment that does not run along z.
struct Equation {
  // Widened to double before subtracting, to keep precision. From (0, 1) to (2, 5) in x and z, the
  // slope is 2 and the offset 1.
  explicit Equation(const Line& line)
      : slope((double{line.endPoint.z} - line.startPoint.z) /
              (double{line.endPoint.x} - line.startPoint.x)),
        offset(line.startPoint.z - slope * line.startPoint.x) {}

  double At(double x) const { return slope * x + offset; }

  double slope;
  double offset;
};

bool IsBetween(double value, double a, double b) {
  // Without the margin, rounding would lose crossings with an edge that has no thickness.
  constexpr double kRounding = 1e-9;
  return value >= std::min(a, b) - kRounding && value <= std::max(a, b) + kRounding;
}

}  // namespace

void AirPlaneSpawner::Describe(Fields<AirPlaneSpawner>& fields) {
  fields.Add("paddingFromEdge", &AirPlaneSpawner::paddingFromEdge);
  fields.Add("maxSpawnDeviationAngle", &AirPlaneSpawner::maxSpawnDeviationAngle);
  fields.Add("spawnHeight", &AirPlaneSpawner::spawnHeight);
  fields.Add("planePrefab", &AirPlaneSpawner::planePrefab);
}

void AirPlaneSpawner::SetAirPlane(AirPlane* plane) { airPlane = plane; }

AirPlaneSpawner::AirPlaneInfo AirPlaneSpawner::GetSpawnPosition(
    const SceneObject& extentsMarker) const {
  const Vec3 half = extentsMarker.LocalScale() / 2.0f;
  const Entry entry = RandomEntry(half);
  const Vec3 onEdge = extentsMarker.Position() + entry.offset;
  // Pulls the point in from the edges, and from the corners on both axes. With a half size of 100
  // and a padding of 3, x = 100 becomes 97.
  const Vec3 position{Clamp(onEdge.x, paddingFromEdge - half.x, half.x - paddingFromEdge),
                      spawnHeight,
                      Clamp(onEdge.z, paddingFromEdge - half.z, half.z - paddingFromEdge)};
  // The angle is the whole spread, so 30 gives a turn of -15 to 15.
  const float deviation = Random::Range(-maxSpawnDeviationAngle / 2, maxSpawnDeviationAngle / 2);
  const Quat rotation = Euler(0, entry.yaw + deviation, 0);
  // The target gets the plane's own height because AirPlane measures its arrival in three
  // dimensions.
  return {position, rotation, GetTargetPoint(position, rotation, half) + kUp * spawnHeight};
}

void AirPlaneSpawner::Spawn(const AirPlaneInfo& route) {
  airPlane = Instantiate(*planePrefab, route.SpawnPosition, route.SpawnRotation);
  airPlane->Initialize(route.TargetPosition);
}

// With half sizes of 100, a plane at x = -97, z = 0 heading along +x gets a line from x = -87 to
// 903. It crosses the edge at x = 100, and a padding of 3 brings the target back to 97.
Vec3 AirPlaneSpawner::GetTargetPoint(Vec3 spawnPosition, Quat rotation, Vec3 extents) const {
  const Vec3 heading = Flat(rotation * kRight);
  const Line flight{Flat(spawnPosition) + heading * kLineStart,
                    Flat(spawnPosition) + heading * kLineEnd};
  const float x = extents.x;
  const float z = extents.z;
  const Line edges[] = {{{-x, 0, z}, {x, 0, z}},
                        {{x, 0, -z}, {x, 0, z}},
                        {{-x, 0, -z}, {x, 0, -z}},
                        {{-x, 0, -z}, {-x, 0, z}}};

  // Stays at the origin if the line crosses no edge.
  Vec3 exit = kZero;
  for (const Line& edge : edges) {
    if (const std::optional<Point> crossing = FindIntersection(flight, edge)) {
      exit = Vec3(crossing->x, 0, crossing->y);
      break;
    }
  }
  return exit - Normalized(flight.endPoint) * paddingFromEdge;
}

// Finds where two segments cross, or nothing if they are parallel, even when they overlap.
// Segments along z have no finite slope, so they are handled before any Equation is built from
// them. For (0, 0) to (4, 4) and (0, 4) to (4, 0), the slopes are 1 and -1 and the offsets 0 and
// 4, so x = 4 / 2 = 2 and the point is (2, 2).
std::optional<AirPlaneSpawner::Point> AirPlaneSpawner::FindIntersection(const Line& a,
                                                                        const Line& b,
                                                                        double tolerance) {
  const auto runsAlongZ = [tolerance](const Line& line) {
    return std::abs(line.endPoint.x - line.startPoint.x) < tolerance;
  };
  const auto runsAlongX = [tolerance](const Line& line) {
    return std::abs(line.endPoint.z - line.startPoint.z) < tolerance;
  };
  if ((runsAlongZ(a) && runsAlongZ(b)) || (runsAlongX(a) && runsAlongX(b))) return std::nullopt;

  Point point;
  if (runsAlongZ(a)) {
    point = {a.startPoint.x, Equation(b).At(a.startPoint.x)};
  } else if (runsAlongZ(b)) {
    point = {b.startPoint.x, Equation(a).At(b.startPoint.x)};
  } else {
    const Equation first(a);
    const Equation second(b);
    // Equal slopes would divide by zero below. Lines that are merely close to parallel go on, and
    // are dropped if their two results for the point differ by more than the tolerance.
    if (first.slope == second.slope) return std::nullopt;
    const double x = (second.offset - first.offset) / (first.slope - second.slope);
    point = {x, second.At(x)};
    if (std::abs(first.At(x) - point.y) > tolerance) return std::nullopt;
  }
  // The equations describe endless lines, so the crossing must also fall within the span of both
  // segments.
  if (!IsInsideLine(a, point) || !IsInsideLine(b, point)) return std::nullopt;
  return point;
}

bool AirPlaneSpawner::IsInsideLine(const Line& line, Point point) {
  return IsBetween(point.x, line.startPoint.x, line.endPoint.x) &&
         IsBetween(point.y, line.startPoint.z, line.endPoint.z);
}

}  // namespace holdout
