#include "engine/render/assets/convex_hull.h"

#include <array>
#include <numeric>
#include <set>
#include <tuple>

namespace holdout {
namespace {

using Face = std::array<size_t, 3>;

/// Points nearer to a face's plane than this share it, for scale 1.
constexpr float kFlatness = 1e-5f;

Vec3 Normal(const std::vector<Vec3>& points, const Face& face) {
  return Cross(points[face[1]] - points[face[0]], points[face[2]] - points[face[0]]);
}

/// How far `point` lies in front of the face, scaled by the face's area.
float Height(const std::vector<Vec3>& points, const Face& face, Vec3 point) {
  return Dot(Normal(points, face), point - points[face[0]]);
}

std::vector<Vec3> DistinctCorners(const Geometry& geometry) {
  std::vector<Vec3> points;
  for (const Vertex& vertex : geometry.vertices) points.push_back(vertex.position);
  const auto order = [](Vec3 a, Vec3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
  };
  std::ranges::sort(points, order);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

/// Four corners that span a volume, the first three facing away from the fourth; none if the
/// points lie in one plane.
std::optional<std::array<size_t, 4>> FirstTetrahedron(const std::vector<Vec3>& points,
                                                      float tolerance) {
  const auto farthest = [&](auto distance) {
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i) {
      if (distance(points[i]) > distance(points[best])) best = i;
    }
    return best;
  };
  const size_t a = farthest([](Vec3 p) { return -p.x - p.y - p.z; });
  const size_t b = farthest([&](Vec3 p) { return SqrLength(p - points[a]); });
  const Vec3 line = points[b] - points[a];
  const size_t c = farthest([&](Vec3 p) { return SqrLength(Cross(line, p - points[a])); });
  const Vec3 normal = Cross(line, points[c] - points[a]);
  const size_t d = farthest([&](Vec3 p) { return std::abs(Dot(normal, p - points[a])); });
  const float side = Dot(normal, points[d] - points[a]);
  if (std::abs(side) <= tolerance * Length(normal)) return std::nullopt;
  if (side > 0) return std::array{a, c, b, d};
  return std::array{a, b, c, d};
}

}  // namespace

Geometry ConvexHull(const Geometry& geometry) {
  const std::vector<Vec3> points = DistinctCorners(geometry);
  if (points.size() < 4) return geometry;
  const Bounds bounds = geometry.CalculateBounds();
  const float tolerance = kFlatness * std::max(1.0f, Length(bounds.size));
  const auto first = FirstTetrahedron(points, tolerance);
  if (!first) return geometry;

  // The farthest first: those that lie within what they span are then passed over, and those on
  // its faces add no needless corners.
  std::vector<size_t> order(points.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::sort(order, std::greater{},
                    [&](size_t i) { return SqrLength(points[i] - bounds.center); });

  const auto [a, b, c, d] = *first;
  std::vector<Face> faces{{a, b, c}, {a, d, b}, {b, d, c}, {c, d, a}};
  for (size_t point : order) {
    // The edges of the faces that the point sees; the horizon is those seen from one side only.
    std::set<std::pair<size_t, size_t>> seenEdges;
    std::vector<Face> kept;
    for (const Face& face : faces) {
      const float height = Height(points, face, points[point]);
      if (height > tolerance * Length(Normal(points, face))) {
        for (int corner = 0; corner < 3; ++corner) {
          seenEdges.insert({face[corner], face[(corner + 1) % 3]});
        }
      } else {
        kept.push_back(face);
      }
    }
    if (seenEdges.empty()) continue;
    for (const auto& [from, to] : seenEdges) {
      if (!seenEdges.contains({to, from})) kept.push_back({from, to, point});
    }
    faces = std::move(kept);
  }

  Geometry hull;
  for (const Face& face : faces) {
    const Vec3 normal = Normalized(Normal(points, face));
    for (size_t corner : face) {
      hull.indices.push_back(static_cast<uint32_t>(hull.vertices.size()));
      hull.vertices.push_back({.position = points[corner], .normal = normal});
    }
  }
  return hull;
}

bool Encloses(const Geometry& hull, Vec3 point, float tolerance) {
  for (size_t i = 0; i + 2 < hull.indices.size(); i += 3) {
    const Vertex& corner = hull.vertices[hull.indices[i]];
    if (Dot(corner.normal, point - corner.position) > tolerance) return false;
  }
  return !hull.indices.empty();
}

}  // namespace holdout
