/*
 * Reads places and margins from content data and writes them back. A place is a preset name or two
 * or four numbers, and an alignment is read as anchors that must meet in one point. Names serve
 * only for reading: ToData writes numbers, which FromData accepts in turn. An unknown name or a
 * wrong count of numbers throws a ContentError.
 */
#include "engine/ui/layout/alignment.h"

#include <fmt/format.h>

#include "engine/content/data_node.h"

namespace holdout {
namespace {

struct Preset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Where min equals max the preset is a point, and also serves as an alignment. The stretch presets
// differ on at least one axis and are refused there.
constexpr Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
};

/// Two numbers stand for themselves twice.
Vec4 FourNumbers(const DataNode& node) {
  const std::vector<DataNode>& items = node.Items();
  if (items.size() != 2 && items.size() != 4) throw ContentError("expected 2 or 4 numbers");
  Vec4 numbers;
  // The index wraps, so [8, 4] becomes 8, 4, 8, 4: the same point twice for anchors, or equal
  // opposite sides for margins.
  for (int i = 0; i < 4; ++i) numbers[i] = items[i % items.size()].AsFloat();
  return numbers;
}

}  // namespace

Anchors Anchors::FromData(const DataNode& node) {
  if (!node.IsString()) {
    const Vec4 sides = FourNumbers(node);
    return {{sides.x, sides.y}, {sides.z, sides.w}};
  }
  for (const Preset& preset : kPresets) {
    if (preset.name == node.AsString()) return {preset.min, preset.max};
  }
  throw ContentError(fmt::format("no place \"{}\"", node.AsString()));
}

DataNode Anchors::ToData() const { return DataNode::List({min.x, min.y, max.x, max.y}); }

Alignment Alignment::FromData(const DataNode& node) {
  const Anchors place = Anchors::FromData(node);
  if (place.min != place.max) throw ContentError("expected a point, such as \"top-left\"");
  return {place.min};
}

DataNode Alignment::ToData() const { return DataNode::List({fraction.x, fraction.y}); }

Margins Margins::FromData(const DataNode& node) {
  const Vec4 sides = node.IsNumber() ? Vec4(node.AsFloat()) : FourNumbers(node);
  return {sides.x, sides.y, sides.z, sides.w};
}

DataNode Margins::ToData() const { return DataNode::List({left, bottom, right, top}); }

Rect Margins::Inside(const Rect& rect) const {
  return Rect::FromCorners(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

}  // namespace holdout
