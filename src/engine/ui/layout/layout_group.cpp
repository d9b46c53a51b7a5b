/*
 * Gathers the groups that changed and arranges them together. MarkDirty enters a group in a
 * waiting list that the whole app shares, ArrangeAll works through that list in passes, and
 * ArrangeNow collects the children and hands them to the Arrange of the subclass. An Arrange calls
 * FitAround first, then Aligned and Place, because fitting can change the rectangle that the
 * others build on.
 */
#include "engine/ui/layout/layout_group.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

/// Nested groups pass sizes up and down in turns. Two that never agree go on in the next frame.
constexpr int kMaxPasses = 12;

struct WaitingGroups {
  std::vector<Ref<LayoutGroup>> groups;
};

bool IsLaidOut(const SceneObject& object) {
  const auto* element = object.GetComponent<LayoutElement>();
  return object.IsActiveSelf() && (element == nullptr || !element->IgnoresLayout());
}

/// A stretched child would grow with a group that grows with it.
void Unstretch(RectTransform& child) {
  if (child.AnchorMin() == child.AnchorMax()) return;
  // Read before the anchors change, so that the child keeps the size it had while stretched.
  const Vec2 size = child.Size();
  child.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  child.SetSize(size);
}

}  // namespace

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Add("preferredWidth", &LayoutElement::preferredWidth);
  fields.Add("preferredHeight", &LayoutElement::preferredHeight);
  fields.Add("flexible", &LayoutElement::flexible);
  fields.Add("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::SetPreferredWidth(float value) {
  preferredWidth = value;
  ApplyPreferredSize();
}

void LayoutElement::SetPreferredHeight(float value) {
  preferredHeight = value;
  ApplyPreferredSize();
}

void LayoutElement::ApplyPreferredSize() {
  RectTransform& rect = GetRectTransform();
  if (preferredWidth) rect.SetWidth(*preferredWidth);
  if (preferredHeight) rect.SetHeight(*preferredHeight);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Add("padding", &LayoutGroup::padding);
  fields.Add("align", &LayoutGroup::align);
  fields.Add("fit", &LayoutGroup::fit);
}

void LayoutGroup::ArrangeAll() {
  std::vector<Ref<LayoutGroup>>& waiting = AppState<WaitingGroups>().groups;
  for (int pass = 0; pass < kMaxPasses && !waiting.empty(); ++pass) {
    // Takes the list out before walking it. Groups marked meanwhile go into a fresh list for the
    // next pass and do not disturb this loop.
    for (const Ref<LayoutGroup>& group : std::exchange(waiting, {})) {
      // A group may be gone by now, or already arranged by a direct call to ArrangeNow.
      if (group && group->dirty) Guard(*group, [&] { group->ArrangeNow(); });
    }
  }
}

void LayoutGroup::SetPadding(Margins value) {
  padding = value;
  MarkDirty();
}

void LayoutGroup::MarkDirty() {
  // The flag keeps a group from entering the list twice. An inactive one is left out, and OnEnable
  // marks it later.
  if (dirty || !IsActiveAndEnabled()) return;
  dirty = true;
  AppState<WaitingGroups>().groups.emplace_back(this);
}

void LayoutGroup::ArrangeNow() {
  // What it does to itself and its children meanwhile is no reason for another turn.
  dirty = true;
  std::vector<RectTransform*> children;
  for (const SceneObject* child : Object().Children()) {
    auto* rect = child->GetComponent<RectTransform>();
    if (rect != nullptr && IsLaidOut(*child)) children.push_back(rect);
  }
  for (RectTransform* child : children) Unstretch(*child);
  Arrange(children);
  dirty = false;
}

Rect LayoutGroup::FitAround(Vec2 contentSize) {
  RectTransform& rect = GetRectTransform();
  const Vec2 needed = contentSize + padding.Total();
  if (fit != Fit::None) {
    rect.SetSize(
        {FitsContent(0) ? needed.x : rect.Width(), FitsContent(1) ? needed.y : rect.Height()});
  }
  // Read after the resize, so that the room belongs to the new size.
  return padding.Inside(rect.GetRect());
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const {
  // Something 40 long in a room of 100 starts at 30 for a fraction of 0.5 and at 60 for 1. If it
  // is longer than the room, the difference is negative and it sticks out.
  const Vec2 corner = room.Min() + (room.Size() - size) * align.fraction;
  return {corner.x, corner.y, size.x, size.y};
}

void LayoutGroup::Place(RectTransform& child, const Rect& rect) {
  child.SetSize(rect.Size());
  // The position of an object is that of its pivot: a rectangle at x = 10, 40 wide, with a pivot
  // of 0.5 puts it at 30. Depth is kept.
  const Vec2 pivot = rect.Min() + rect.Size() * child.Pivot();
  child.Object().SetLocalPosition(Vec3(pivot, child.Object().LocalPosition().z));
}

}  // namespace holdout
