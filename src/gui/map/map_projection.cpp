/*
 * Turns world places and headings into positions and angles on a flat map.
 */
#include "gui/map/map_projection.h"

#include "engine/ui/rect_transform.h"

namespace holdout {

Vec2 PointOnMap(const Bounds& mapBounds, Vec2 pictureSize, Vec3 world) {
  const Vec3 fromCorner = world - mapBounds.Min();
  // World z becomes the picture's y; neither extent may be zero.
  return Vec2(fromCorner.x / mapBounds.size.x, fromCorner.z / mapBounds.size.z) * pictureSize;
}

void PointAlong(SceneObject& arrow, const SceneObject& followed) {
  arrow.SetLocalEulerAngles({0, 0, -followed.EulerAngles().y});
}

void StretchBetween(RectTransform& line, Vec2 from, Vec2 to) {
  // From (0, 0) to (30, 40) the strip is 50 long and centred on (15, 20).
  line.SetHeight(Distance(from, to));
  line.Object().SetLocalPose({(from + to) / 2.0f, 0}, Euler(0, 0, SignedAngle({0, 1}, to - from)));
}

}  // namespace holdout
