#pragma once

#include "engine/math/math.h"

namespace holdout {

class RectTransform;
class SceneObject;

/// Where a place in the world lies on a picture of these bounds, from the picture's bottom left.
Vec2 PointOnMap(const Bounds& mapBounds, Vec2 pictureSize, Vec3 world);

/// Turns an arrow that is drawn pointing up to the heading of something in the world.
void PointAlong(SceneObject& arrow, const SceneObject& followed);

/// Lays an upright strip, whose pivot is its middle, from one point of its parent to another.
void StretchBetween(RectTransform& line, Vec2 from, Vec2 to);

}  // namespace holdout
