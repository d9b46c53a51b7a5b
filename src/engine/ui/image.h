#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace holdout {

class Sprite;
class Texture;

/// Shows a sprite, nine-sliced if it has a border, or else a plain rectangle of its colour.
class Image final : public Graphic {
 public:
  /// The way in which the shown part grows with the fill amount. Turns start at the top.
  enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

  static void Describe(Fields<Image>& fields);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  Fill GetFill() const { return fill; }
  void SetFill(Fill value) { fill = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }
  void SetPreserveAspect(bool value) { preserveAspect = value; }
  /// Gives the rectangle the size of the sprite.
  void SetNativeSize();

  /// The part of its rectangle that the whole sprite takes.
  Rect SpriteRect() const;
  void Paint(const PaintContext& context) override;

 private:
  void OnCreate() override;

  std::shared_ptr<Sprite> sprite;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool preserveAspect = false;
  float borderScale = 1;
};

/// Shows a texture that is made at run time, such as what a camera sees. Nothing without one.
class RawImage final : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }

  void Paint(const PaintContext& context) override;

 private:
  std::shared_ptr<Texture> texture;
};

}  // namespace holdout
