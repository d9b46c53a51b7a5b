/*
 * Keeps points that faces share by index, and leaves vertices and normals to Shade. Rings come
 * first, since Join and Cap need their indices; Scale, Taper and Roughen then move the points
 * already added, and the faces follow. Shade makes one vertex for each pair of point and group,
 * which is what makes an edge smooth or hard.
 */
#include "engine/render/models/solid.h"

#include <random>
#include <unordered_map>

namespace holdout {

Solid::Ring Solid::AddRing(std::span<const Vec3> positions) {
  constexpr float kSamePlace = 1e-5f;
  Ring ring;
  for (const Vec3& position : positions) {
    // Only neighbours within this ring are compared, never the previous ring. A merged position
    // still gets its index, so the ring stays as long as the input and can be joined.
    if (ring.empty() || glm::distance(points.back(), position) > kSamePlace) {
      points.push_back(position);
    }
    ring.push_back(static_cast<uint32_t>(points.size() - 1));
  }
  return ring;
}

void Solid::Join(const Ring& from, const Ring& to, int group) {
  Join(from, to, std::vector<int>(from.size(), group));
}

void Solid::Join(const Ring& from, const Ring& to, std::span<const int> groups) {
  for (size_t i = 0; i < from.size(); ++i) {
    const size_t next = (i + 1) % from.size();
    faces.push_back({{from[i], from[next], to[next], to[i]}, groups[i]});
  }
}

void Solid::Cap(const Ring& first, const Ring& last, int firstGroup, int lastGroup,
                std::vector<uint32_t> triangles) {
  if (triangles.empty()) {
    // A fan from corner 0 suits convex rings; four points give 0, 1, 2 and 0, 2, 3. Other outlines
    // have to bring their own triangles.
    for (uint32_t i = 2; i < first.size(); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
  }
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const uint32_t a = triangles[i];
    const uint32_t b = triangles[i + 1];
    const uint32_t c = triangles[i + 2];
    // The first cap runs the other way round from the last, so that both face away from the solid.
    faces.push_back({{first[c], first[b], first[a], first[a]}, firstGroup});
    faces.push_back({{last[a], last[b], last[c], last[c]}, lastGroup});
  }
}

void Solid::Scale(Vec3 scale) {
  for (Vec3& point : points) point *= scale;
}

void Solid::Taper(Vec2 top, float height) {
  if (height <= 0) return;
  for (Vec3& point : points) {
    // The share runs from 0 at -height / 2 to 1 at height / 2. With a height of 2 and top.x of
    // 0.5, a point at y = 0.5 has a share of 0.75 and its x is scaled by 0.625.
    const Vec2 scale = glm::mix(Vec2(1), top, point.y / height + 0.5f);
    point *= Vec3(scale.x, 1, scale.y);
  }
}

void Solid::Roughen(float distance) {
  // Seeding with the point count makes the result repeatable. Moving shared points, not vertices,
  // keeps the faces joined.
  std::minstd_rand random(points.size());
  const auto offset = [&] { return (static_cast<float>(random() % 2001) / 1000 - 1) * distance; };
  for (Vec3& point : points) point += Vec3{offset(), offset(), offset()};
}

Vec3 Solid::Normal(const Face& face) const {
  const auto& [a, b, c, d] = face.corners;
  // The cross product of the diagonals also works for a triangle whose last corner is repeated.
  return glm::cross(points[c] - points[a], points[d] - points[b]);
}

bool Solid::IsInsideOut() const {
  float volume = 0;
  // Adds up six times the signed volume, which is negative when the faces point inwards. This
  // holds only for a closed surface.
  for (const Face& face : faces) volume += glm::dot(points[face.corners[0]], Normal(face));
  return volume < 0;
}

Geometry Solid::Shade(bool flat) const {
  Geometry geometry;
  std::unordered_map<uint64_t, uint32_t> vertexOf;
  const auto addCorner = [&](uint32_t point, int group, Vec3 normal) {
    // The cast keeps a negative group from spreading its sign bits over the point's half of the
    // key.
    const uint64_t key = uint64_t{point} << 32 | static_cast<uint32_t>(group);
    const auto [entry, isNew] = vertexOf.try_emplace(key, geometry.vertices.size());
    if (isNew) geometry.vertices.push_back({.position = points[point], .normal = Vec3(0)});
    geometry.vertices[entry->second].normal += normal;
    return entry->second;
  };
  const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    if (a != b && b != c && c != a) geometry.indices.insert(geometry.indices.end(), {a, b, c});
  };

  const bool insideOut = IsInsideOut();
  int ownGroup = kFlat;
  for (Face face : faces) {
    if (insideOut) std::ranges::reverse(face.corners);
    const Vec3 normal = Normal(face);
    // Skips collapsed faces before they can add vertices without a usable normal.
    if (glm::dot(normal, normal) < 1e-16f) continue;

    // Flat faces count down from -2, so none shares a vertex with another face.
    const int group = flat || face.group == kFlat ? --ownGroup : face.group;
    std::array<uint32_t, 4> added;
    for (int i = 0; i < 4; ++i) {
      // A repeated corner must not add the face's normal twice. Otherwise larger faces weigh more
      // in the smoothed normal.
      const bool repeats = i > 0 && face.corners[i] == face.corners[i - 1];
      added[i] = repeats ? added[i - 1] : addCorner(face.corners[i], group, normal);
    }
    addTriangle(added[0], added[1], added[2]);
    addTriangle(added[0], added[2], added[3]);
  }
  for (Vertex& vertex : geometry.vertices) vertex.normal = Normalized(vertex.normal);
  return geometry;
}

}  // namespace holdout
