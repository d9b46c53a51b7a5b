#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/assets/sprite_atlas.h"

namespace holdout {

class Texture;

/// Keeps each letter, at each size in pixels that it is shown in, in a few blocks of the sprites'
/// pages, so that text and pictures are drawn together.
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

  /// Starts afresh when sizes that have gone out of use have filled too many blocks.
  void BeginFrame();
  /// Good until the next frame.
  const Glyph& Find(char32_t letter, const Look& look);

 private:
  /// The top left corner on its page of free room in the last block in use.
  IVec2 Reserve(IVec2 size);

  std::unordered_map<std::uint64_t, Glyph> glyphs;
  /// Kept after a fresh start, to be filled again.
  std::vector<SpriteAtlas::Place> blocks;
  size_t blocksUsed = 0;
  size_t blocksNeeded = 0;  ///< By the one frame after the last fresh start.
  bool startedAfresh = false;
  IVec2 pen{0};  ///< In the last block in use.
  int shelfHeight = 0;
};

}  // namespace holdout
