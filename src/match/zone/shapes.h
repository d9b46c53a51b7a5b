#pragma once

#include <array>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// A circle laid out on the map, round its object.
class CircleShape final : public BaseBehaviour {
 public:
  static void Describe(Fields<CircleShape>& fields);

  float Radius() const { return radius; }

 private:
  float radius = 0;
};

/// A rectangle laid out on the map, round its object.
class RectangleShape final : public BaseBehaviour {
 public:
  static void Describe(Fields<RectangleShape>& fields);

  /// Along the object's x and z.
  Vec2 Size() const { return size; }
  /// In the world, clockwise from the near left.
  std::array<Vec3, 4> Vertices() const;

 private:
  Vec2 size{1, 1};
};

}  // namespace holdout
