#include "engine/navigation/path_finder.h"

#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <array>

namespace holdout {
namespace {

constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 256;
/// Floors further apart than this lie one above the other.
constexpr float kStorey = 1;
/// Counting the way so far as shorter than it is makes the search head for its goal. That finds
/// a path across the map several times sooner, and it is hardly any longer.
constexpr float kWalkingCost = 0.8f;

/// Replaces the start of `polygons` with `lead`, up to the furthest polygon that both have.
void Splice(std::vector<dtPolyRef>& polygons, std::span<const dtPolyRef> lead) {
  const auto shared =
      std::ranges::find_first_of(polygons.rbegin(), polygons.rend(), lead.begin(), lead.end());
  if (shared == polygons.rend()) return;
  const auto leadEnd = std::ranges::find(lead, *shared);
  polygons.erase(polygons.begin(), shared.base() - 1);
  polygons.insert(polygons.begin(), lead.begin(), leadEnd);
}

bool IsOnLeg(Vec3 point, Vec3 from, Vec3 to) {
  constexpr float kTolerance = 0.02f;
  const Vec3 leg = Flat(to - from);
  const Vec3 offset = Flat(point - from);
  const float share = leg == kZero ? 0 : Clamp01(Dot(offset, leg) / SqrLength(leg));
  return Distance(offset, leg * share) < kTolerance;
}

}  // namespace

PathFinder::PathFinder(TiledMesh& mesh) : mesh(mesh), query(mesh.Query()) {
  filter.setAreaCost(DT_TILECACHE_WALKABLE_AREA, kWalkingCost);
}

NavMeshPath PathFinder::Find(Vec3 from, Vec3 to) const {
  const auto start = mesh.Nearest(from, kReach);
  const auto goal = mesh.Nearest(to, kReach);
  if (!start || !goal) return {};

  // Left to itself, the search would comb the whole map for a goal that cannot be reached.
  MeshPoint end = *goal;
  if (!mesh.AreConnected(start->polygon, goal->polygon)) {
    const float apart = Distance(start->position, goal->position);
    end = mesh.Nearest(goal->position, apart, start->polygon).value_or(*start);
  }

  NavMeshPath path{.goal = goal->position, .polygons = Search(*start, end)};
  if (path.polygons.empty()) return {};
  path.revision = mesh.Revision();
  const dtPolyRef last = path.polygons.back();
  path.status = last == goal->polygon ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  if (last != end.polygon) query.closestPointOnPoly(last, &to.x, &end.position.x, nullptr);
  FindCorners(path, start->position, end.position);
  CutCorners(path);
  return path;
}

bool PathFinder::Follow(NavMeshPath& path, Vec3 position) const {
  const Vec3 from = path.corners.front();
  if (Flat(from) == Flat(position)) return true;

  std::array<dtPolyRef, 32> crossed;
  int count = 0;
  Vec3 reached;
  query.moveAlongSurface(path.polygons.front(), &from.x, &position.x, &filter, &reached.x,
                         crossed.data(), &count, crossed.size());
  if (count == 0 || count == std::ssize(crossed)) return false;

  // Brushing along a wall is off the mesh too, but then nothing of the mesh is much nearer.
  constexpr float kStrayed = 0.3f;
  const float lag = Length(Flat(position - reached));
  if (lag > kReach || (lag > kStrayed && mesh.Nearest(position, lag - kStrayed))) return false;

  const std::span wayBack(crossed.data(), count);
  std::ranges::reverse(wayBack);
  Splice(path.polygons, wayBack);
  FindCorners(path, mesh.OnFloor(wayBack.front(), reached), path.corners.back());
  CutCorners(path);
  return true;
}

std::vector<dtPolyRef> PathFinder::Search(const MeshPoint& start, const MeshPoint& end) const {
  std::vector<dtPolyRef> straight = Beeline(start, end.position);
  if (!straight.empty() && straight.back() == end.polygon) return straight;

  std::array<dtPolyRef, kMaxPolygons> polygons;
  int count = 0;
  query.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter,
                 polygons.data(), &count, kMaxPolygons);
  return {polygons.begin(), polygons.begin() + count};
}

std::vector<dtPolyRef> PathFinder::Beeline(const MeshPoint& start, Vec3 end) const {
  std::array<dtPolyRef, kMaxPolygons> polygons;
  int count = 0;
  float share = 0;
  query.raycast(start.polygon, &start.position.x, &end.x, &filter, &share, nullptr, polygons.data(),
                &count, kMaxPolygons);
  // A corner lies on the mesh's very edge, so a line to it may end a hair short.
  constexpr float kArrived = 0.999f;
  return {polygons.begin(), polygons.begin() + (share >= kArrived ? count : 0)};
}

void PathFinder::FindCorners(NavMeshPath& path, Vec3 start, Vec3 end) const {
  std::array<float, 3 * kMaxCorners> points;
  int count = 0;
  query.findStraightPath(&start.x, &end.x, path.polygons.data(), int(path.polygons.size()),
                         points.data(), nullptr, nullptr, &count, kMaxCorners);

  path.corners.assign(1, start);
  for (int i = 1; i + 1 < count; ++i) {
    path.corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
  }
  path.corners.push_back(end);

  // From exactly on the line between two polygons, Detour leads back to where that line begins.
  while (path.corners.size() > 2 && IsOnLeg(start, path.corners[1], path.corners[2])) {
    path.corners.erase(path.corners.begin() + 1);
  }
}

// The search goes from polygon to polygon, which can bend a path round nothing at all.
void PathFinder::CutCorners(NavMeshPath& path) const {
  constexpr int kLookAhead = 3;
  for (int ahead = std::min(kLookAhead, int(path.corners.size()) - 1); ahead >= 2; --ahead) {
    const Vec3 corner = path.corners[ahead];
    const auto line = Beeline({path.polygons.front(), path.corners.front()}, corner);
    if (line.empty() || std::abs(mesh.OnFloor(line.back(), corner).y - corner.y) > kStorey)
      continue;
    // The line may not meet the polygons again, so the corners cannot be left to follow from them.
    Splice(path.polygons, line);
    path.corners.erase(path.corners.begin() + 1, path.corners.begin() + ahead);
    return;
  }
}

}  // namespace holdout
