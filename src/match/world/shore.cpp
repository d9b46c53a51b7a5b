/*
 * Builds the line where walking ends and answers whether a point lies within it. Raise takes the
 * outline lent by the coast model, pushes it out to sea, moves it to this object's place, clamps
 * it to the map and drops needless corners, then puts a box along each remaining edge. IsAshore
 * reads the stored line, so Raise has to come first.
 */
#include "match/world/shore.h"

#include "core/utility/layer_manager.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/models/shape_reader.h"

namespace holdout {
namespace {

/// Through shots and sight, and over the tallest wave a glider could come down on.
constexpr float kWallHeight = 8;
constexpr float kWallThickness = 2;

// The nearest point is clamped to the segment's ends. For (1, 1) and a segment from (0, 0) to (4,
// 0) the share is 4 / 16 = 0.25 and the distance 1. A segment of no length counts as its start,
// which avoids dividing by zero.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = glm::dot(along, along) > 0
                          ? Clamp01(glm::dot(point - from, along) / glm::dot(along, along))
                          : 0;
  return glm::distance(point, from + along * share);
}

/// Without the corners that hardly bend it, each of which would cost a wall.
Outline Straightened(const Outline& line) {
  constexpr float kStraight = 0.02f;
  Outline kept;
  for (size_t i = 0; i < line.size(); ++i) {
    // Measured from the last corner kept, not the last one seen, so that a run of dropped corners
    // is judged against the line that will really remain.
    const Vec2 before = kept.empty() ? line.back() : kept.back();
    const Vec2 after = line[(i + 1) % line.size()];
    if (DistanceToSegment(line[i], before, after) > kStraight) kept.push_back(line[i]);
  }
  return kept;
}

}  // namespace

void Shore::Describe(Fields<Shore>& fields) {
  fields.Add("coast", &Shore::coast).Required();
  fields.Add("wadeOut", &Shore::wadeOut);
  fields.Add("edgeRoom", &Shore::edgeRoom);
}

const Outline& Shore::Raise(const Bounds& map) {
  // A filled line means the walls already stand; a second call must not raise them again.
  if (!line.empty()) return line;
  const Vec2 origin(Position().x, Position().z);
  const Vec2 low = Vec2(map.Min().x, map.Min().z) + edgeRoom;
  const Vec2 high = Vec2(map.Max().x, map.Max().z) - edgeRoom;
  // The negative inset moves the outline outwards.
  Outline laid = Inset(ReadLentOutline(coast), -wadeOut);
  // Clamping can flatten a stretch against the map's edge, so the corners are thinned out only
  // afterwards.
  for (Vec2& point : laid) point = glm::clamp(point + origin, low, high);
  line = Straightened(laid);
  RaiseWalls();
  return line;
}

// Counts the edges crossed on the way towards greater x; an odd count means inside. In a square
// from 0 to 10, a point at x 3 crosses only the far side, and one at x 12 crosses none. An empty
// line gives false.
bool Shore::IsAshore(Vec3 point) const {
  bool inside = false;
  for (size_t i = 0, j = line.size() - 1; i < line.size(); j = i++) {
    const Vec2 from = line[j];
    const Vec2 to = line[i];
    // One end is compared as the other is, so a corner shared by two edges is not counted twice,
    // and a level edge is skipped before the division by its height.
    if ((from.y <= point.z) != (to.y <= point.z) &&
        point.x < from.x + (point.z - from.y) / (to.y - from.y) * (to.x - from.x)) {
      inside = !inside;
    }
  }
  return inside;
}

void Shore::RaiseWalls() {
  const int layer = Layers::Find(LayerManager::L_IGNORE_RAYCAST);
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 from = line[i];
    const Vec2 to = line[(i + 1) % line.size()];
    // A zero length has no direction to normalize.
    if (from == to) continue;
    // The line runs anticlockwise, so the sea lies to its right.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 seaward(along.y, -along.x);
    // Shifted by half the thickness so that the near face lies on the line. An edge from (0, 0) to
    // (10, 0) gets its middle at (5, -1).
    const Vec2 middle = (from + to) / 2.f + seaward * (kWallThickness / 2);

    SceneObject& wall = SceneObject::Create("Wall", &Object());
    wall.SetLayer(layer);
    wall.SetPosition({middle.x, 0, middle.y});
    wall.SetForward({along.x, 0, along.y});
    wall.AddComponent<BoxCollider>().SetSize(
        {kWallThickness, kWallHeight, glm::distance(from, to)});
  }
}

}  // namespace holdout
