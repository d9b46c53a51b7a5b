/*
 * Turns authored anchors, pivot, size and margins into a position and an actual size, and keeps
 * both in step with the parent's rectangle. `Placed` does this on first use and again when the
 * parent has changed. Setters change a value and call `Refresh`, which moves the object by the
 * change in its anchor point and passes a changed rectangle on to the children. The object's
 * position includes the anchor point remembered in `placedAt`, so the anchored position is the
 * difference between the two.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"

namespace holdout {
namespace {

/// What holds on to an edge has its pivot on that edge.
Vec2 NaturalPivot(const Anchors& anchors) {
  Vec2 pivot(0.5f);
  for (int axis = 0; axis < 2; ++axis) {
    const float at = anchors.min[axis];
    // Anchored at (0, 0.5) without stretching, the pivot becomes (0, 0.5): the left edge in x, the
    // middle in y.
    if (!anchors.Stretches(axis) && (at == 0 || at == 1)) pivot[axis] = at;
  }
  return pivot;
}

void MoveBy(SceneObject& object, Vec2 shift) {
  if (shift != Vec2(0)) object.SetLocalPosition(object.LocalPosition() + Vec3(shift, 0));
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
  fields.Add("anchor", &RectTransform::anchor);
  fields.Add("pivot", &RectTransform::pivot);
  fields.Add("position", &RectTransform::position);
  fields.Add("size", &RectTransform::size);
  fields.Add("margin", &RectTransform::margin);
  fields.Add("placedAt", &RectTransform::placedAt);
}

RectTransform& RectTransform::Of(SceneObject& object) {
  return object.GetOrAddComponent<RectTransform>();
}

Rect RectTransform::GetRect() const {
  // A size of 200 by 100 with the pivot at (0, 0.5) puts the corner at (0, -50).
  const Vec2 corner = -Pivot() * actualSize;
  return {corner.x, corner.y, actualSize.x, actualSize.y};
}

void RectTransform::SetSize(Vec2 value) {
  Placed();
  // Undoes the sum in `Refresh`: stretched across a parent 800 wide, a width of 600 is stored as
  // -200. Without a frame the span counts as zero.
  SetSizeDelta(value - (anchor->max - anchor->min) * frame.value_or(Rect()).Size());
}

void RectTransform::SetSizeDelta(Vec2 value) {
  // The comparison also runs `Placed`, which fills in the anchors, pivot and size that `Refresh`
  // reads unchecked.
  if (SizeDelta() == value) return;
  size = value;
  Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
  Placed();
  return Vec2(Object().LocalPosition()) - *placedAt;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  // Must come first: attaching moves the object itself, and would shift a position that had
  // already been set.
  Placed();
  Object().SetLocalPosition(Vec3(*placedAt + value, Object().LocalPosition().z));
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (Placed().anchor == Anchors{min, max}) return;
  anchor = {min, max};
  Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
  if (Pivot() == value) return;
  pivot = Alignment{value};
  Refresh();
}

// With a size delta of -20, the pivot at 0.5 and an anchored position of 0, the offsets are 10 and
// -10: an inset of 10 on both sides.
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetAnchoredPosition(min + (max - min) * Pivot());
  SetSizeDelta(max - min);
}

void RectTransform::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

RectTransform* RectTransform::Parent() const {
  const SceneObject* parent = Object().Parent();
  return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* outermost = nullptr;
  for (const SceneObject* at = &Object(); at != nullptr; at = at->Parent()) {
    // Goes on to the top, so the last canvas found is the outermost.
    if (Canvas* canvas = at->GetComponent<Canvas>()) outermost = canvas;
  }
  return outermost;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  // World zero is the middle of the screen. At 1920 pixels wide and scale 2, a screen x of 1160 is
  // (1160 - 960) / 2 = 100 in the world. A rectangle scaled to nothing gives zero.
  return WorldToLocal((screenPoint - Screen::Size() / 2.0f) / ScreenScale()).value_or(Vec2(0));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
  Placed();
  return Vec2(Object().TransformPoint(Vec3(localPoint, 0))) * ScreenScale() + Screen::Size() / 2.0f;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  return ContainsWorldPoint((screenPoint - Screen::Size() / 2.0f) / ScreenScale());
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
  const std::optional<Vec2> local = WorldToLocal(worldPoint);
  return local && GetRect().Contains(*local);
}

Rect RectTransform::ScreenRect() const {
  return WidgetState{.scale = ScreenScale(), .offset = Screen::Size() / 2.0f}.ScreenRect(*this);
}

void RectTransform::SetScreenPosition(Vec2 screenPoint) {
  Placed();
  Object().SetPosition(Vec3((screenPoint - Screen::Size() / 2.0f) / ScreenScale(), Position().z));
}

void RectTransform::OnParentChanged() { Placed(); }

const RectTransform& RectTransform::Placed() const {
  // Comparing parents catches a move even when a value is asked for before `OnParentChanged` has
  // arrived.
  if (!placed || framedBy != Object().Parent()) const_cast<RectTransform*>(this)->Attach();
  return *this;
}

void RectTransform::Attach() {
  // Both are set before anything else because the calls below come back through `Placed`, which
  // would otherwise attach again without end.
  placed = true;
  framedBy = Object().Parent();
  if (!placedAt) AdoptAuthoredValues();

  // Re-parenting has already decided where the object is; only stretched sides fit themselves anew.
  const std::optional<Rect> newFrame = frame ? FindFrame() : std::nullopt;
  if (newFrame) {
    frame = newFrame;
    for (int axis = 0; axis < 2; ++axis) {
      // Takes the new anchor point as already included, so `Refresh` does not move the object on
      // this axis. At 120 under a new anchor point of 300, it stays at 120 and its anchored
      // position becomes -180.
      if (!anchor->Stretches(axis)) (*placedAt)[axis] = AnchorPoint()[axis];
    }
  }
  Refresh();
}

void RectTransform::AdoptAuthoredValues() {
  // With neither a size nor a position authored, it covers the parent. The pivot is derived from
  // the anchors, so they are settled first.
  if (!anchor) anchor = size || position ? Anchors() : Anchors{Vec2(0), Vec2(1)};
  if (!pivot) pivot = Alignment{NaturalPivot(*anchor)};
  if (!size) size = Vec2(0);

  Vec2 offset = position.value_or(Vec2(0));
  const Vec2 lowerMargin(margin.left, margin.bottom);
  for (int axis = 0; axis < 2; ++axis) {
    if (!anchor->Stretches(axis)) continue;
    (*size)[axis] = -margin.Total()[axis];
    // Margins replace the authored size on a stretched axis. With 10 on the lower side, 40 in
    // total and the pivot at 0.5, the size delta is -40 and the offset 10 - 20 = -10, which leaves
    // the lower edge 10 inside.
    offset[axis] += lowerMargin[axis] + (*size)[axis] * pivot->fraction[axis];
  }
  MoveBy(Object(), offset);
  // The position holds no anchor point yet; `Refresh` adds it.
  placedAt = Vec2(0);
}

std::optional<Rect> RectTransform::FindFrame() const {
  if (const Canvas* canvas = GetComponent<Canvas>(); canvas != nullptr && canvas->IsRoot()) {
    return Rect::FromCorners(-canvas->Size() / 2.0f, canvas->Size() / 2.0f);
  }
  // Asking the parent for its rectangle places the parent first, so frames are settled from the
  // top down.
  if (const RectTransform* parent = Parent()) return parent->GetRect();
  return std::nullopt;
}

Vec2 RectTransform::AnchorPoint() const {
  if (!frame) return Vec2(0);
  // On a stretched axis the pivot picks the point between the anchors. In a frame from -400 to
  // 400, both anchors at 0.25 give -200.
  return frame->Min() + frame->Size() * glm::mix(anchor->min, anchor->max, pivot->fraction);
}

void RectTransform::Refresh() {
  // Taken out of its parent, it keeps its size and place until it is given another.
  if (const std::optional<Rect> found = FindFrame()) frame = found;
  const Vec2 anchorPoint = AnchorPoint();
  // Moves by the difference only, which keeps the anchored position: when the anchor point goes
  // from -400 to -500, an object at -380 goes to -480.
  MoveBy(Object(), anchorPoint - *placedAt);
  placedAt = anchorPoint;
  actualSize = *size + (anchor->max - anchor->min) * frame.value_or(Rect()).Size();

  const std::optional<Rect> before = std::exchange(lastRect, GetRect());
  // Ends the recursion. The rectangle is relative to the pivot, so a mere move stops here, while a
  // new pivot goes on to the children.
  if (before == lastRect) return;
  // By index: whoever hears of a new size may add children.
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (auto* child = Object().Child(i).GetComponent<RectTransform>()) {
      child->Placed();
      // Needed as well, since `Placed` does nothing for a child that is already attached and would
      // leave it in the old frame.
      child->Refresh();
    }
  }
  // The first size is not announced. Children have been refreshed by now, so listeners find them
  // fitted to the new size.
  if (before && before->Size() != actualSize) AnnounceResize();
}

void RectTransform::AnnounceResize() {
  SendTo(Object(), [](Component& component) { component.OnRectChanged(); });
  if (const SceneObject* parent = Object().Parent()) {
    if (auto* group = parent->GetComponent<LayoutGroup>()) group->MarkDirty();
  }
}

std::optional<Vec2> RectTransform::WorldToLocal(Vec2 worldPoint) const {
  const Mat4& pose = Placed().Object().LocalToWorld();
  const glm::mat2 axes{Vec2(pose[0]), Vec2(pose[1])};
  // Axes this close to flat have no usable inverse.
  if (std::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  return glm::inverse(axes) * (worldPoint - Vec2(pose[3]));
}

float RectTransform::ScreenScale() const {
  const Canvas* canvas = RootCanvas();
  return canvas != nullptr ? canvas->ScaleFactor() : 1;
}

}  // namespace holdout
