#pragma once

#include "engine/render/renderer.h"

namespace holdout {

class Sprite;

/// Shows a sprite in the world, centred on its object in the xy plane and upright from -z.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  /// In local units. Unless set, a hundredth of the sprite's pixels.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  const char* DefaultMaterial() const override { return "transparent"; }

  std::shared_ptr<Sprite> sprite;
  Vec2 size{0};
  bool billboard = false;  ///< Turns to face the camera.

  std::shared_ptr<Material> textured;
};

}  // namespace holdout
