#pragma once

#include <array>

#include "engine/math/math.h"

namespace holdout {

/// Shows boxes and box casts with debug lines.
class BoxCastDrawer {
 public:
  /// Its front is the face towards -z. The back corners mirror the front ones through the origin.
  struct Box {
    Box(Vec3 origin, Vec3 halfExtents, Quat orientation = kNoRotation);

    Vec3 localFrontTopLeft;
    Vec3 localFrontTopRight;
    Vec3 localFrontBottomLeft;
    Vec3 localFrontBottomRight;
    Vec3 origin;

    void Rotate(Quat orientation);
    /// In the world: top left, top right, bottom right, bottom left.
    std::array<Vec3, 4> Front() const;
    std::array<Vec3, 4> Back() const;
  };

  static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);
  static Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);

  static void DrawBox(const Box& box, Color color);
  static void DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color);
  /// The box at both ends of the cast, and the ways of its corners.
  static void DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                             float distance, Color color);
};

}  // namespace holdout
