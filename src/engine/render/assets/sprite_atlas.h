#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/assets/picture.h"

namespace holdout {

class Texture;

/// Keeps the interface's small pictures together on a few large textures, so that the painter
/// draws a screenful of them in a few calls. Each picture has a margin of copies of its edge
/// pixels, deep enough that filtering, even of the smallest copy, shows it as it would be alone.
class SpriteAtlas {
 public:
  /// A picture with a longer side keeps a texture of its own.
  static constexpr int kLargestSide = 512;
  static constexpr int kPageSize = 2048;
  /// Each half the size of the one before; a sprite is rarely shown at less than an eighth.
  static constexpr int kLevels = 4;
  static constexpr int kMargin = 1 << (kLevels - 1);

  struct Place {
    std::shared_ptr<Texture> page;
    IVec2 corner{0};  ///< Of the picture itself, in pixels from the page's top left.
    IVec2 size{0};
    Rect uv;  ///< Of the picture itself.
  };

  /// Whether a picture of that size goes on a page.
  static bool Fits(IVec2 size) {
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= kLargestSide;
  }
  /// Room for a picture of that size, which stays taken while the atlas lives; none when it does
  /// not fit.
  std::optional<Place> Reserve(IVec2 size);
  /// Puts a picture in its place, with its margin, when the page is next drawn. One of another
  /// size is cut or stretched by repeating its edges.
  static void Write(const Place& place, std::function<Picture()> paint);
  /// The texture coordinates of pixels of a page, from the top left corner of the first.
  static Rect UvOf(IVec2 corner, IVec2 size);
  /// A spot that is white at every level, for what is drawn without a picture.
  const Place& White();

 private:
  /// The lowest free row under each run of columns of a page, from left to right.
  struct Run {
    int x;
    int width;
    int y;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    std::vector<Run> skyline{{0, kPageSize, 0}};
  };

  static std::optional<IVec2> Fit(std::vector<Run>& skyline, IVec2 size);

  std::vector<Page> pages;
  std::optional<Place> white;
};

}  // namespace holdout
