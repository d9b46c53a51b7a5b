/*
 * Turns a few measurements into geometry. Closed shapes are stacks of rings with equal point
 * counts: each ring goes through AddRing, is joined to the one before it, and the ends are capped
 * unless the shape closes itself. They leave here as a Solid, without normals. Flat and open
 * shapes fill a Geometry directly and have to get their triangle order right themselves. Outlines
 * hold x and z in their two coordinates, except in Extrusion, where they hold x and y.
 */
#include "engine/render/models/shapes.h"

#include <cmath>

namespace holdout::shapes {
namespace {

// Zero degrees points along the first axis and 90 along the second, so angles grow from x towards
// z once an outline is laid flat.
Vec2 OnCircle(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

std::vector<Vec3> AtHeight(const Outline& outline, float y) {
  std::vector<Vec3> positions;
  for (Vec2 point : outline) positions.emplace_back(point.x, y, point.y);
  return positions;
}

// Gives 4 * (steps + 1) points whatever the radius, so rings of different radii can be joined. At
// a radius near zero the points of each corner coincide, and AddRing merges them.
Outline RoundedRectangle(Vec2 inner, float radius, int steps) {
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    // The signs of the directions 45, 135, 225 and 315 pick the four quadrants in turn, which
    // keeps the points running one way round.
    const Vec2 centre = inner * glm::sign(OnCircle(45 + 90.0f * corner));
    for (int step = 0; step <= steps; ++step) {
      outline.push_back(centre + radius * OnCircle(90.0f * corner + 90.0f * step / steps));
    }
  }
  return outline;
}

/// A group for each edge of the outline, shared between edges that meet without a crease.
std::vector<int> SmoothRuns(const Outline& outline) {
  const size_t count = outline.size();
  // Edge i runs from point i to the next one, so a crease at point i separates edge i - 1 from
  // edge i.
  const auto creaseAt = [&](size_t i) {
    return IsCrease(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
  };
  std::vector<int> runs(count, 0);
  for (size_t i = 1; i < count; ++i) runs[i] = runs[i - 1] + creaseAt(i);
  // The outline is closed: without a crease at point 0, the last run flows into the first and
  // takes its number. Runs 0, 0, 1, 1 then become all 0. The copy keeps the searched value apart
  // from the elements being overwritten.
  if (!creaseAt(0)) std::ranges::replace(runs, int{runs.back()}, 0);
  return runs;
}

/// Takes triangles that run counter-clockwise seen from above.
Geometry FacingUp(const std::vector<Vec2>& points, std::vector<uint32_t> indices) {
  // The points must not be empty and must spread along both axes, since their extent is the
  // divisor for the texture position.
  Vec2 least = points.front();
  Vec2 most = points.front();
  for (Vec2 point : points) {
    least = glm::min(least, point);
    most = glm::max(most, point);
  }
  Geometry geometry;
  for (Vec2 point : points) {
    geometry.vertices.push_back({{point.x, 0, point.y}, (point - least) / (most - least)});
  }
  // Counter-clockwise in x and z gives a normal towards negative y. Reversing the whole list turns
  // every triangle over, and the changed order of the triangles does not matter.
  std::ranges::reverse(indices);
  geometry.indices = std::move(indices);
  return geometry;
}

}  // namespace

Solid Box(Vec3 size, float radius, int steps) {
  const Vec3 half = size / 2.0f;
  Solid solid;
  if (steps == 0) {
    const Outline outline{
        {half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}};
    const Solid::Ring bottom = solid.AddRing(AtHeight(outline, -half.y));
    const Solid::Ring top = solid.AddRing(AtHeight(outline, half.y));
    solid.Join(bottom, top, Solid::kFlat);
    solid.Cap(bottom, top, 0, 1);
    return solid;
  }

  // Leaves at least 2% of each half side straight, so that inner stays positive. A box 0.2 high
  // with a radius of 0.2 gets 0.098, and inner.y is 0.002.
  radius = std::min({radius, half.x * 0.98f, half.y * 0.98f, half.z * 0.98f});
  const Vec3 inner = half - radius;
  // Each profile point holds a corner radius and a height. One step gives four rings: radius 0 at
  // the bottom, full radius at -inner.y and inner.y, and 0 at the top.
  std::vector<Vec2> profile = Arc({0, -inner.y}, Vec2(radius), -90, 0, steps);
  for (Vec2 point : Arc({0, inner.y}, Vec2(radius), 0, 90, steps)) profile.push_back(point);

  const bool smooth = steps > 1;
  std::vector<Solid::Ring> rings;
  for (Vec2 point : profile) {
    const Outline outline = RoundedRectangle({inner.x, inner.z}, point.x, steps);
    rings.push_back(solid.AddRing(AtHeight(outline, point.y)));
    if (rings.size() > 1) solid.Join(rings.end()[-2], rings.back(), smooth ? 0 : Solid::kFlat);
  }
  solid.Cap(rings.front(), rings.back(), 0, 0);
  return solid;
}

Solid Lathe(const std::vector<Vec2>& profile, int sides, bool smooth) {
  Solid solid;
  std::vector<Solid::Ring> rings;
  int group = 0;
  for (size_t i = 0; i < profile.size(); ++i) {
    rings.push_back(solid.AddRing(AtHeight(Ellipse(Vec2(profile[i].x), sides), profile[i].y)));
    // The crease is at the previous point, so the band about to be joined is the first of the new
    // group. The caps take the two numbers after the last band, which gives them hard rims.
    if (i > 1 && !smooth && IsCrease(profile[i - 2], profile[i - 1], profile[i])) ++group;
    if (i > 0) solid.Join(rings[i - 1], rings[i], group);
  }
  solid.Cap(rings.front(), rings.back(), group + 1, group + 2);
  return solid;
}

std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float from, float to, int steps) {
  std::vector<Vec2> points;
  // Both ends are included, so the result has steps + 1 points; steps must be at least one.
  for (int step = 0; step <= steps; ++step) {
    points.push_back(centre + radii * OnCircle(from + (to - from) * step / steps));
  }
  return points;
}

Solid Torus(float ringRadius, float tubeRadius, int sides) {
  Solid solid;
  std::vector<Solid::Ring> rings;
  // The tube gets half as many sides as the ring, within 3 to 6: a ring of 8 has a tube of 4. The
  // last ring is joined to the first, so no caps are needed.
  for (Vec2 point : Ellipse(Vec2(tubeRadius), std::clamp(sides / 2, 3, 6))) {
    rings.push_back(solid.AddRing(AtHeight(Ellipse(Vec2(ringRadius + point.x), sides), point.y)));
  }
  for (size_t i = 0; i < rings.size(); ++i) solid.Join(rings[i], rings[(i + 1) % rings.size()], 0);
  return solid;
}

Solid Extrusion(const Outline& outline, float depth, float bevel) {
  const float half = depth / 2;
  // Keeps the two middle layers apart. At a depth of 0.2 the bevel is at most 0.09, with layers at
  // -0.1, -0.01, 0.01 and 0.1.
  bevel = std::min(bevel, half * 0.9f);
  // Each layer's inset and z.
  std::vector<Vec2> layers{{0, -half}, {0, half}};
  if (bevel > 0) layers = {{bevel, -half}, {0, bevel - half}, {0, half - bevel}, {bevel, half}};

  Solid solid;
  std::vector<int> groups = SmoothRuns(outline);
  std::vector<Solid::Ring> rings;
  for (Vec2 layer : layers) {
    std::vector<Vec3> positions;
    for (Vec2 point : Inset(outline, layer.x)) positions.emplace_back(point, layer.y);
    rings.push_back(solid.AddRing(positions));
    // Moves every band to numbers of its own, so bevels and sides meet at a hard edge. Four edges
    // use 8 to 11 for the first band, which also leaves 0 and 1 free for the caps.
    for (int& group : groups) group += static_cast<int>(outline.size());
    if (rings.size() > 1) solid.Join(rings.end()[-2], rings.back(), groups);
  }
  solid.Cap(rings.front(), rings.back(), 0, 1, Triangulate(Inset(outline, bevel)));
  return solid;
}

Solid Tube(const std::vector<Vec3>& path, float firstRadius, float lastRadius, int sides) {
  constexpr float kTipLength = 0.6f;
  // The path needs two points or more: path[1] gives the first direction, and last is a divisor
  // below.
  const size_t last = path.size() - 1;
  Solid solid;
  std::vector<Solid::Ring> rings;
  const auto addRing = [&](const std::vector<Vec3>& positions) {
    rings.push_back(solid.AddRing(positions));
    if (rings.size() > 1) solid.Join(rings.end()[-2], rings.back(), 0);
  };

  const Vec3 start = Normalized(path[1] - path[0]);
  // Starts from an axis well away from the direction of the tube; a nearly parallel one would
  // leave almost nothing after the projection below.
  Vec3 across = std::abs(start.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  for (size_t i = 0; i <= last; ++i) {
    // The mean of the directions in and out. At each end one difference is zero, which relies on
    // Normalized giving zero for it.
    const Vec3 along = Normalized(Normalized(path[i] - path[i == 0 ? 0 : i - 1]) +
                                  Normalized(path[std::min(i + 1, last)] - path[i]));
    // Carried on from the last ring, so that the tube does not twist.
    across = Normalized(across - along * glm::dot(across, along));
    const float radius = glm::mix(firstRadius, lastRadius, static_cast<float>(i) / last);
    std::vector<Vec3> positions;
    for (Vec2 point : Ellipse(Vec2(radius), sides)) {
      positions.push_back(path[i] + across * point.x + glm::cross(along, across) * point.y);
    }
    // A ring of identical positions becomes a single point, so the tube closes in a blunt tip,
    // 0.06 beyond the end for a radius of 0.1, and needs no cap.
    if (i == 0) addRing(std::vector(sides, path[i] - along * radius * kTipLength));
    addRing(positions);
    if (i == last) addRing(std::vector(sides, path[i] + along * radius * kTipLength));
  }
  return solid;
}

Geometry Patch(const Outline& outline) { return FacingUp(outline, Triangulate(outline)); }

Geometry Strip(const std::vector<Vec2>& path, float width) {
  const size_t last = path.size() - 1;
  std::vector<Vec2> points;
  std::vector<uint32_t> indices;
  const auto addPair = [&](Vec2 centre, Vec2 left) {
    const auto at = static_cast<uint32_t>(points.size());
    points.insert(points.end(), {centre + left, centre - left});
    // Two triangles span the previous pair and this one; the second pair adds 0, 1, 3 and 0, 3, 2.
    if (at > 0) indices.insert(indices.end(), {at - 2, at - 1, at + 1, at - 2, at + 1, at});
  };
  const auto addEnd = [&](Vec2 centre, Vec2 left, std::initializer_list<float> angles) {
    for (float degrees : angles) {
      const Vec2 turned = OnCircle(degrees);
      // Moves the pair along the path by the sine and narrows it by the cosine, which rounds the
      // end. The angles rise through both ends, with the full-width pair at 0 between them, so
      // that pairs stay in order along the strip.
      addPair(centre + Vec2(left.y, -left.x) * turned.y, left * turned.x);
    }
  };

  for (size_t i = 0; i <= last; ++i) {
    const Vec2 before = path[i == 0 ? 0 : i - 1];
    const Vec2 left = Mitre(before, path[i], path[std::min(i + 1, last)]) * (width / 2);
    if (i == 0) addEnd(path[i], left, {-77, -51, -26});
    addPair(path[i], left);
    if (i == last) addEnd(path[i], left, {26, 51, 77});
  }
  return FacingUp(points, std::move(indices));
}

Geometry Rim(const Outline& outline, const std::vector<Vec2>& profile) {
  Geometry geometry;
  for (Vec2 ring : profile) {
    for (Vec3 position : AtHeight(Inset(outline, -ring.x), ring.y)) {
      geometry.vertices.push_back({position});
    }
  }
  const auto count = static_cast<uint32_t>(outline.size());
  for (uint32_t at = 0; at + count < geometry.vertices.size(); ++at) {
    // The next point in the same ring, wrapping at its end: with four points to a ring, 7 is
    // followed by 4.
    const uint32_t next = at - at % count + (at + 1) % count;
    geometry.indices.insert(geometry.indices.end(),
                            {at, next, next + count, at, next + count, at + count});
  }
  return geometry;
}

Outline Ellipse(Vec2 radii, int sides) {
  // Turned so that a side, not a corner, faces forward: four sides make an upright square.
  Outline outline;
  // Four sides put corners at 135, 225, 315 and 405 degrees. The radii reach the corners, so the
  // sides of that square lie at only 0.71 of them.
  for (int i = 0; i < sides; ++i)
    outline.push_back(radii * OnCircle(90 + 360 * (i + 0.5f) / sides));
  return outline;
}

Geometry Wall(float radius, float height, int sides) {
  Geometry geometry;
  // One pair more than there are sides: the last stands where the first does but has a share of 1,
  // so the picture ends there instead of running backwards across the last side.
  for (int i = 0; i <= sides; ++i) {
    const float share = static_cast<float>(i) / sides;
    const Vec2 outward = OnCircle(360 * share);
    const Vec3 normal(outward.x, 0, outward.y);
    const auto at = static_cast<uint32_t>(geometry.vertices.size());
    geometry.vertices.push_back({normal * radius, {share, 0}, {}, normal});
    geometry.vertices.push_back({normal * radius + Vec3(0, height, 0), {share, 1}, {}, normal});
    if (i > 0)
      geometry.indices.insert(geometry.indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
  }
  return geometry;
}

}  // namespace holdout::shapes
