#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/layout/alignment.h"

namespace holdout {

class Canvas;

/// Gives an object a rectangle that is anchored in its parent's. The object's position is the
/// pivot, so moving, turning and scaling the object does the same to the rectangle. It is always
/// up to date, and sends `OnRectChanged` when its size changes. See docs/widgets.md.
class RectTransform final : public Component {
 public:
  static void Describe(Fields<RectTransform>& fields);

  /// The object's own, or else a new one that is stretched over the parent.
  static RectTransform& Of(SceneObject& object);

  /// In the object's own space, whose origin is the pivot.
  Rect GetRect() const;
  Vec2 Size() const { return Placed().actualSize; }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 value);
  void SetWidth(float value) { SetSize({value, Height()}); }
  void SetHeight(float value) { SetSize({Width(), value}); }
  /// The size less the span of the anchors: the size itself unless it is stretched.
  Vec2 SizeDelta() const { return *Placed().size; }
  void SetSizeDelta(Vec2 value);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);
  /// Setting the anchors or the pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return Placed().anchor->min; }
  Vec2 AnchorMax() const { return Placed().anchor->max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return Placed().pivot->fraction; }
  void SetPivot(Vec2 value);
  /// From the lower anchor to the bottom left corner, and from the upper to the top right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the whole parent from now on.
  void Stretch();

  /// Null when the parent has none.
  RectTransform* Parent() const;
  /// The outermost canvas at or above it, if any.
  Canvas* RootCanvas() const;

  /// Screen points are pixels from the bottom left; the local point is in the space of `GetRect`.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  /// Seen along z. One that is scaled to nothing contains nothing.
  bool ContainsWorldPoint(Vec2 worldPoint) const;
  /// The pixels that it covers; for a turned one, the box round it.
  Rect ScreenRect() const;
  /// Moves the pivot there.
  void SetScreenPosition(Vec2 screenPoint);

 private:
  friend class Canvas;

  void OnCreate() override { Placed(); }
  void OnParentChanged() override;

  /// Itself, once what was authored has been turned into a place and a size.
  const RectTransform& Placed() const;
  void Attach();
  void AdoptAuthoredValues();
  /// What it is anchored in: the parent's rectangle, or the screen for a root canvas.
  std::optional<Rect> FindFrame() const;
  Vec2 AnchorPoint() const;
  /// Follows a change of the frame or of its own values, and passes it on to the children.
  void Refresh();
  void AnnounceResize();
  std::optional<Vec2> WorldToLocal(Vec2 worldPoint) const;
  /// Pixels per world unit.
  float ScreenScale() const;

  std::optional<Anchors> anchor;
  std::optional<Alignment> pivot;
  std::optional<Vec2> position;
  std::optional<Vec2> size;
  Margins margin;
  /// The anchor point that the object's position includes. Described, so that copies keep it.
  std::optional<Vec2> placedAt;

  std::optional<Rect> frame;
  Ref<SceneObject> framedBy;
  Vec2 actualSize{0};
  std::optional<Rect> lastRect;
  bool placed = false;
};

}  // namespace holdout
