#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/assets/mesh.h"

namespace holdout {

/// A closed surface that is being built ring by ring. Faces of one group are shaded as one smooth
/// surface.
class Solid {
 public:
  /// Indices of points. One may repeat, where a ring closes up to an edge or a tip.
  using Ring = std::vector<uint32_t>;
  static constexpr int kFlat = -1;

  /// Neighbours at the same place become one point.
  Ring AddRing(std::span<const Vec3> positions);
  /// Joins two rings of the same length, each running the same way round as all the others.
  void Join(const Ring& from, const Ring& to, int group);
  /// The same with a group for each face.
  void Join(const Ring& from, const Ring& to, std::span<const int> groups);
  /// Closes the first and the last ring with `triangles`, or with a fan when there are none.
  void Cap(const Ring& first, const Ring& last, int firstGroup, int lastGroup,
           std::vector<uint32_t> triangles = {});

  void Scale(Vec3 scale);
  /// Scales x and z by 1 at the bottom and by `top` at the top of a solid centred on the origin.
  void Taper(Vec2 top, float height);
  /// Moves each point by up to `distance`, the same way every time.
  void Roughen(float distance);

  Geometry Shade(bool flat) const;

 private:
  struct Face {
    std::array<uint32_t, 4> corners;  ///< A triangle repeats a corner.
    int group;
  };

  /// As long as twice the face's area.
  Vec3 Normal(const Face& face) const;
  bool IsInsideOut() const;

  std::vector<Vec3> points;
  std::vector<Face> faces;
};

}  // namespace holdout
