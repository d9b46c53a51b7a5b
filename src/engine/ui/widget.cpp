/*
 * Works out where a widget's rectangle lands on the screen and what its clip leaves of it.
 */
#include "engine/ui/widget.h"

namespace holdout {

Rect WidgetState::ScreenRect(const RectTransform& rect) const {
  const Rect local = rect.GetRect();
  const Mat4& pose = rect.Object().LocalToWorld();
  const Vec2 centre = ToScreen(TransformPoint(pose, Vec3(local.Center(), 0)));
  // The two sides, turned by the pose, add up to the upright box: 100 by 50 at a quarter turn
  // spans 50 by 100.
  const Vec2 span = glm::abs(Vec2(pose[0]) * local.width) + glm::abs(Vec2(pose[1]) * local.height);
  return Rect::FromCorners(centre - span * scale / 2.0f, centre + span * scale / 2.0f);
}

Rect WidgetState::Clipped(const Rect& screenRect) const {
  if (!clip) return screenRect;
  const Vec2 min = glm::max(screenRect.Min(), clip->Min());
  // Outside the clip the corners would cross; holding the upper one at min gives an empty
  // rectangle instead.
  return Rect::FromCorners(min, glm::max(min, glm::min(screenRect.Max(), clip->Max())));
}

RectTransform& Widget::GetRectTransform() const {
  if (!rectTransform) rectTransform = RectTransform::Of(Object());
  return *rectTransform;
}

}  // namespace holdout
