/*
 * Works out where the copies of a repeated child go, as offsets, yaws and scales for the caller to
 * apply. Places checks that one of the four layouts is chosen, has a helper lay out the raw
 * places, drops the avoided ones and then varies the rest. One random stream, started from the
 * seed, serves both the scatter and the variation, so changing the order or number of draws
 * changes existing layouts.
 */
#include "engine/content/placement_repeat.h"

#include "engine/content/fields.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

constexpr int kMaxCopies = 10000;
constexpr int kTriesPerCopy = 30;

}  // namespace

void PlacementRepeat::Describe(Fields<PlacementRepeat>& fields) {
  fields.Add("at", &PlacementRepeat::at);
  fields.Add("from", &PlacementRepeat::from);
  fields.Add("to", &PlacementRepeat::to);
  fields.Add("step", &PlacementRepeat::step);
  fields.Add("area", &PlacementRepeat::area);
  fields.Add("round", &PlacementRepeat::round);
  fields.Add("count", &PlacementRepeat::count);
  fields.Add("spacing", &PlacementRepeat::spacing);
  fields.Add("avoid", &PlacementRepeat::avoid);
  fields.Add("seed", &PlacementRepeat::seed);
  fields.Add("yaw", &PlacementRepeat::yaw);
  fields.Add("scale", &PlacementRepeat::scale);
  fields.Add("jitter", &PlacementRepeat::jitter);
}

std::vector<PlacementRepeat::Place> PlacementRepeat::Places() const {
  // Each operand adds 0 or 1, so the sum is the number of layouts given; `from` on its own is not
  // one.
  if (!at.empty() + to.has_value() + step.has_value() + area.has_value() != 1) {
    throw ContentError("a repeat needs one of \"at\", \"to\", \"step\" and \"area\"");
  }
  // A list brings its own length, so `count` is neither checked nor used with "at".
  if (at.empty() && (count < 1 || count > kMaxCopies)) {
    throw ContentError("a repeat needs a \"count\" from 1 to 10000");
  }

  RandomStream random(seed);
  std::vector<Place> places = !at.empty() ? Listed() : area ? Scatter(random) : Row();
  // Scatter has skipped avoided spots already, so this pass matters for lists and rows. The
  // circles are tested against the positions before the jitter.
  std::erase_if(places, [this](const Place& place) { return IsAvoided(place.offset); });
  if (places.empty()) throw ContentError("the repeat leaves no place");
  for (Place& place : places) {
    const Vec2 nudge = random.InsideUnitCircle() * jitter;
    place.offset += Vec3(nudge.x, 0, nudge.y);
    place.yaw += random.Range(yaw.x, yaw.y);
    // Yaw adds to a listed place's own and scale multiplies it: a listed scale of 2 with a range
    // of 0.5 to 1 ends between 1 and 2.
    place.scale *= random.Range(scale.x, scale.y);
  }
  return places;
}

std::vector<PlacementRepeat::Place> PlacementRepeat::Listed() const {
  std::vector<Place> places;
  for (const std::vector<float>& entry : at) {
    if (entry.size() < 2 || entry.size() > 4) throw ContentError("a place is [x, z, yaw, scale]");
    Place& place = places.emplace_back(Vec3(entry[0], 0, entry[1]));
    if (entry.size() > 2) place.yaw = entry[2];
    if (entry.size() > 3) place.scale = entry[3];
  }
  return places;
}

std::vector<PlacementRepeat::Place> PlacementRepeat::Row() const {
  // Both ends get a copy: 5 copies from x = 0 to x = 8 have a stride of 2. With a count of 1 the
  // divisor stays 1 and the copy stands at `from`. `to` is set here because Places has ruled out
  // the other layouts.
  const Vec3 stride = step ? *step : (*to - from) / static_cast<float>(std::max(count - 1, 1));
  std::vector<Place> places;
  for (int i = 0; i < count; ++i) places.push_back({from + stride * static_cast<float>(i)});
  return places;
}

std::vector<PlacementRepeat::Place> PlacementRepeat::Scatter(RandomStream& random) const {
  std::vector<Place> places;
  // Rejected tries use up the budget too, which ends the loop when the area is full. The largest
  // budget, 10000 * 30, fits an int.
  for (int tries = count * kTriesPerCopy; tries > 0 && std::ssize(places) < count; --tries) {
    const Vec2 unit{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    // `unit` runs from -1 to 1, hence the halves: an area of 10 by 4 turns (0.5, -1) into x = 2.5,
    // z = -2. Testing `unit` for `round` gives an ellipse when the sides differ.
    const Vec3 offset{unit.x * area->x / 2, 0, unit.y * area->y / 2};
    if ((round && Length(unit) > 1) || IsAvoided(offset)) continue;
    const auto isTooNear = [&](const Place& other) {
      return Distance(other.offset, offset) < spacing;
    };
    if (std::ranges::none_of(places, isTooNear)) places.push_back({offset});
  }
  return places;
}

bool PlacementRepeat::IsAvoided(Vec3 offset) const {
  return std::ranges::any_of(avoid, [&](Vec3 circle) {
    // The circle's y is a ground z, and its z is the radius. A place exactly on the rim is kept.
    return Distance(Vec2(offset.x, offset.z), Vec2(circle)) < circle.z;
  });
}

}  // namespace holdout
