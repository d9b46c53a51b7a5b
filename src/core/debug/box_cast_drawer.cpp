/*
 * Draws boxes, and the sweep of a box cast, as debug lines. A box stores four rotated front
 * corners relative to its centre, and works out the back ones by negating them. Both faces come as
 * corner lists in the same order, which lets lines be drawn between corners of equal index.
 */
#include "core/debug/box_cast_drawer.h"

#include "engine/render/frame/debug_lines.h"

namespace holdout {
namespace {

using Face = std::array<Vec3, 4>;

void Outline(const Face& face, Color color) {
  for (std::size_t i = 0; i < face.size(); ++i) {
    DebugLines::Draw(face[i], face[(i + 1) % face.size()], color);
  }
}

void Join(const Face& from, const Face& to, Color color) {
  for (std::size_t i = 0; i < from.size(); ++i) DebugLines::Draw(from[i], to[i], color);
}

}  // namespace

// Half extents of (1, 2, 3) put the front top left at (-1, 2, -3) before the rotation.
BoxCastDrawer::Box::Box(Vec3 centre, Vec3 halfExtents, Quat orientation)
    : localFrontTopLeft(halfExtents * Vec3(-1, 1, -1)),
      localFrontTopRight(halfExtents * Vec3(1, 1, -1)),
      localFrontBottomLeft(halfExtents * Vec3(-1, -1, -1)),
      localFrontBottomRight(halfExtents * Vec3(1, -1, -1)),
      origin(centre) {
  Rotate(orientation);
}

void BoxCastDrawer::Box::Rotate(Quat orientation) {
  // Turns the corners about the centre, on top of any turn they already have.
  for (Vec3* corner :
       {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
    *corner = orientation * *corner;
  }
}

Face BoxCastDrawer::Box::Front() const {
  return {origin + localFrontTopLeft, origin + localFrontTopRight, origin + localFrontBottomRight,
          origin + localFrontBottomLeft};
}

// The opposite of each front corner lies diagonally across: bottom right (1, -2, -3) negated is
// (-1, 2, 3), the back top left. Hence the swapped names, which keep the order of `Front`.
Face BoxCastDrawer::Box::Back() const {
  return {origin - localFrontBottomRight, origin - localFrontBottomLeft, origin - localFrontTopLeft,
          origin - localFrontTopRight};
}

Vec3 BoxCastDrawer::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
  return rotation * (point - pivot) + pivot;
}

Vec3 BoxCastDrawer::CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
  return origin + Normalized(direction) * hitInfoDistance;
}

void BoxCastDrawer::DrawBox(const Box& box, Color color) {
  Outline(box.Front(), color);
  Outline(box.Back(), color);
  Join(box.Front(), box.Back(), color);
}

void BoxCastDrawer::DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color color) {
  DrawBox(Box(origin, halfExtents, orientation), color);
}

void BoxCastDrawer::DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                   float distance, Color color) {
  const Box start(origin, halfExtents, orientation);
  const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
  // Both boxes have the same orientation, so these eight lines run parallel to the cast.
  Join(start.Back(), end.Back(), color);
  Join(start.Front(), end.Front(), color);
  DrawBox(start, color);
  DrawBox(end, color);
}

}  // namespace holdout
