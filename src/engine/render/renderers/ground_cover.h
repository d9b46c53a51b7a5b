#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/assets/mesh.h"
#include "engine/render/frame/joined_mesh.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

/// Strews tufts, flowers and pebbles over the ground, each on the colours that it grows on. The
/// ground is every mesh on this object's layer below its parent. Nothing is made until a camera
/// comes close enough to see it. What is in view is drawn in one call.
class GroundCover final : public Renderer {
 public:
  struct Kind {
    static void Describe(Fields<Kind>& fields);

    std::shared_ptr<Mesh> model;
    std::vector<Color> on;
    float density = 0.1f;  ///< Copies per square unit.
    Vec2 scale{0.8f, 1.25f};
  };

  /// The side of the squares that are each strewn and drawn as one.
  static constexpr float kTileSize = 10;

  static void Describe(Fields<GroundCover>& fields);

  /// What grows on a square, counted from the one whose least corner is the origin.
  Mesh& Tile(int x, int z);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  std::vector<Kind> kinds;
  Vec2 area{100};  ///< Round the object.

  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> tiles;
  JoinedMesh joined{"ground cover"};
};

}  // namespace holdout
