#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/render/assets/sprite_atlas.h"

namespace holdout {

class Texture;

/// A picture for the interface or the world: an SVG, a PNG or a view of a model. The interface
/// paints a small one from a page that it shares with others. See docs/models.md.
class Sprite {
 public:
  static constexpr std::string_view kFolder = "sprites";
  /// For `Content::Load`, which is how to get one.
  static std::shared_ptr<Sprite> LoadAsset(std::string_view path);

  /// Where the painter takes it from.
  struct Region {
    Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};

    /// The texture coordinates of a point of the sprite, from (0, 0) at its bottom left to (1, 1).
    Vec2 UvAt(Vec2 share) const { return uv.Min() + share * uv.Size(); }
  };

  /// Covers the whole of `texture`, and is painted from it.
  explicit Sprite(std::shared_ptr<Texture> texture, Vec4 border = Vec4(0), std::string name = "");
  /// `paint` is called when the pixels are first needed, once for the page and once for the
  /// sprite's own texture if that is ever drawn.
  Sprite(IVec2 size, std::function<Picture()> paint, Vec4 border = Vec4(0), std::string name = "");

  const std::string& Name() const { return name; }
  /// One of its own, which it covers whole: for the world, masks and tiling.
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  /// For the interface. The first call puts a small one on its page.
  Region Painted();
  /// In pixels, which are interface units.
  Vec2 Size() const;
  /// The widths that nine-slicing does not stretch: left, bottom, right, top.
  Vec4 Border() const { return border; }

 private:
  std::shared_ptr<Texture> texture;
  Vec4 border;
  std::string name;
  std::function<Picture()> paint;  ///< Until it is on a page.
  std::optional<SpriteAtlas::Place> place;
};

}  // namespace holdout
