/*
 * Registers the fields of two flat shapes under their names and works out a rectangle's corners in
 * the world.
 */
#include "match/zone/shapes.h"

#include "engine/content/fields.h"

namespace holdout {

void CircleShape::Describe(Fields<CircleShape>& fields) {
  fields.Add("radius", &CircleShape::radius);
}

void RectangleShape::Describe(Fields<RectangleShape>& fields) {
  fields.Add("size", &RectangleShape::size);
}

std::array<Vec3, 4> RectangleShape::Vertices() const {
  const auto corner = [this](float x, float z) {
    // With size {4, 2}, corner(-1, -1) is the offset {-2, 0, -1} before rotation.
    return Position() + Rotation() * Vec3{x * size.x / 2, 0, z * size.y / 2};
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

}  // namespace holdout
