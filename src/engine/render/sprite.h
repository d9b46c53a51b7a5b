#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

namespace holdout {

class Texture;

/// A picture for the interface or the world: an SVG, a PNG or a view of a model. It covers the
/// whole of its texture. See docs/models.md.
class Sprite {
 public:
  static constexpr std::string_view kFolder = "sprites";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Sprite> LoadAsset(std::string_view path);

  explicit Sprite(std::shared_ptr<Texture> texture, Vec4 border = Vec4(0), std::string name = "");

  const std::string& Name() const { return name; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  /// In pixels, which are interface units.
  Vec2 Size() const;
  /// The widths that nine-slicing does not stretch: left, bottom, right, top.
  Vec4 Border() const { return border; }

 private:
  std::shared_ptr<Texture> texture;
  Vec4 border;
  std::string name;
};

}  // namespace holdout
