#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

template <class T>
class Fields;
class RandomStream;

/// The "repeat" of a placed child: a list of places, a row along a line, or a seeded scatter.
class PlacementRepeat {
 public:
  struct Place {
    Vec3 offset = kZero;
    float yaw = 0;
    float scale = 1;
  };

  static void Describe(Fields<PlacementRepeat>& fields);

  /// A scatter that runs out of room gives fewer than `count`. Throws `ContentError`.
  std::vector<Place> Places() const;

 private:
  std::vector<Place> Listed() const;
  std::vector<Place> Row() const;
  std::vector<Place> Scatter(RandomStream& random) const;
  bool IsAvoided(Vec3 offset) const;

  std::vector<std::vector<float>> at;  ///< x, z, and optionally yaw and scale.
  Vec3 from = kZero;
  std::optional<Vec3> to;
  std::optional<Vec3> step;
  std::optional<Vec2> area;
  bool round = false;
  int count = 0;
  float spacing = 0;
  std::vector<Vec3> avoid;  ///< x, z and radius.
  int seed = 0;
  Vec2 yaw{0, 0};
  Vec2 scale{1, 1};
  float jitter = 0;
};

}  // namespace holdout
