/*
 * Lays children out one after another, along x for axis 0 and down y for axis 1. Arrange sizes
 * them first, then measures them and then fits the group around the result, as each step builds on
 * the sizes left by the one before.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

float ShareOf(const RectTransform& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element != nullptr ? element->Flexible() : 0;
}

void SetSide(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

}  // namespace

void LineLayout::Describe(Fields<LineLayout>& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("spacing", &LineLayout::spacing);
  fields.Add("stretch", &LineLayout::stretch);
}

void LineLayout::SetSpacing(float value) {
  spacing = value;
  MarkDirty();
}

void LineLayout::Arrange(std::span<RectTransform* const> children) {
  SizeChildren(children);
  const Vec2 contentSize = Measure(children);
  const Rect block = Aligned(contentSize, FitAround(contentSize));

  float travelled = 0;
  for (RectTransform* child : children) {
    // Settles the place across the line; the coordinate along it is replaced below.
    Rect place = Aligned(child->Size(), block);
    if (axis == 0) place.x = block.x + travelled;
    if (axis == 1) place.y = block.Max().y - travelled - place.height;
    travelled += place.Size()[axis] + spacing;
    Place(*child, place);
  }
}

void LineLayout::SizeChildren(std::span<RectTransform* const> children) const {
  const int across = 1 - axis;
  const Vec2 room = GetRectTransform().Size() - Padding().Total();
  // The loop takes off a spacing for each child, one more than there are gaps, so one is added
  // here. With a room of 300, spacing 10, a fixed child of 70 and shares of 1 and 2, 310 - 30 - 70
  // leaves 210, split into 70 and 140.
  float spare = room[axis] + spacing;
  float shares = 0;
  for (RectTransform* child : children) {
    if (stretch && !FitsContent(across)) SetSide(*child, across, room[across]);
    const float share = ShareOf(*child);
    shares += share;
    spare -= spacing + (share > 0 ? 0 : child->Size()[axis]);
  }
  // A group that takes its length from its children has none to share out.
  if (shares <= 0 || FitsContent(axis)) return;
  for (RectTransform* child : children) {
    const float share = ShareOf(*child);
    // In an overfull line the flexible children shrink to zero, not below.
    if (share > 0) SetSide(*child, axis, std::max(spare, 0.0f) * share / shares);
  }
}

Vec2 LineLayout::Measure(std::span<RectTransform* const> children) const {
  Vec2 size(0);
  for (const RectTransform* child : children) {
    size[axis] += child->Size()[axis] + (child != children.front() ? spacing : 0);
    size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
  }
  return size;
}

}  // namespace holdout
