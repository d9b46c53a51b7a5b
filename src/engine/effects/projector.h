#pragma once

#include "engine/effects/effect_renderer.h"

namespace holdout {

/// Paints a square decal on the ground straight below its object: a blob shadow or graffiti.
/// The picture is its sprite, or else the texture "_ShadowTex" of its material.
class Projector final : public EffectRenderer {
 public:
  static void Describe(Fields<Projector>& fields);

  /// From the middle of the decal to its edge.
  float Size() const { return size; }
  void SetSize(float value) { size = value; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  const char* DefaultMaterial() const override { return "ground_mark"; }
  Vec3 Centre() const { return Flat(Position()) + kUp * height; }

  float size = 0.5f;
  float height = 0.06f;  ///< Clears the paths and lawns that lie on the ground.
};

}  // namespace holdout
