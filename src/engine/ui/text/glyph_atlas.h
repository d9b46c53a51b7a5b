#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

class Texture;

/// Keeps each letter, at each size in pixels that it is shown in, on a few shared textures.
class GlyphAtlas {
 public:
  /// The largest size that letters are drawn in; beyond it they are magnified.
  static constexpr float kMaxSize = 400;

  /// In pixels; see `Font::Draw`.
  struct Look {
    float size = 0;
    float outline = 0;
    int drop = 0;
  };

  struct Glyph {
    Texture* texture = nullptr;  ///< Null for a blank.
    Rect rect;                   ///< Pixels from the pen.
    Rect uv;
  };

  /// Starts afresh when sizes that have gone out of use have filled too many pages.
  void BeginFrame();
  /// Good until the next frame.
  const Glyph& Find(char32_t letter, const Look& look);

 private:
  /// The top left corner of free room on the last page.
  IVec2 Reserve(IVec2 size);

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  size_t pagesNeeded = 0;  ///< By the one frame after the last fresh start.
  bool startedAfresh = false;
  IVec2 pen{0};
  int shelfHeight = 0;
};

}  // namespace holdout
