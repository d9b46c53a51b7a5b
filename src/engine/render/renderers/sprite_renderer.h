#pragma once

#include "engine/render/frame/renderer.h"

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

  /// The part of the sprite that is shown, and the point of that part at the object; from 0 to 1.
  void SetRegion(Rect value) { region = value; }
  void SetPivot(Vec2 value) { pivot = value; }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  const char* DefaultMaterial() const override { return "transparent"; }

  std::shared_ptr<Sprite> sprite;
  Vec2 size{0};
  bool billboard = false;  ///< Turns to face the camera.

  Rect region{0, 0, 1, 1};
  Vec2 pivot{0.5f};
  std::shared_ptr<Material> textured;
};

}  // namespace holdout
