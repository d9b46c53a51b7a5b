#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/assets/texture.h"
#include "engine/system/app_state.h"
#include "engine/ui/text/font.h"

namespace holdout {
namespace {

constexpr int kBlockSize = SpriteAtlas::kLargestSide;
/// Letters of sizes gone out of use may fill this many blocks before the letters start afresh.
constexpr size_t kSpareBlocks = 12;
/// Room for each letter starts where a page's smallest copy starts a pixel, so that each copy of
/// the letter is its own; and a clear column and row keep it from its neighbours.
constexpr int kStep = SpriteAtlas::kMargin;

/// Sizes count to a quarter of a pixel.
std::uint64_t KeyOf(char32_t letter, const GlyphAtlas::Look& look) {
  const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4 + 0.5f); };
  return letter | quarters(look.size) << 24 | quarters(look.outline) << 38 |
         quarters(look.drop) << 50;
}

}  // namespace

void GlyphAtlas::BeginFrame() {
  if (startedAfresh) blocksNeeded = blocksUsed;
  startedAfresh = blocksUsed > blocksNeeded + kSpareBlocks;
  if (!startedAfresh) return;
  glyphs.clear();
  blocksUsed = 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t letter, const Look& look) {
  const auto [entry, isNew] = glyphs.try_emplace(KeyOf(letter, look));
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const Font::Shape shape = AppState<Font>().Draw(letter, look.size, look.outline, look.drop);
  const IVec2 size(shape.picture.Width(), shape.picture.Height());
  const IVec2 room = (size + kStep) / kStep * kStep;
  if (size.x == 0 || room.x > kBlockSize || room.y > kBlockSize) return glyph;

  const IVec2 corner = Reserve(room);
  Picture patch(room.x, room.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) patch.At(x, y) = shape.picture.At(x, y);
  }
  glyph.texture = blocks[blocksUsed - 1].page.get();
  glyph.texture->Write(corner.x, corner.y, patch);
  glyph.rect = Rect::FromCorners(shape.offset, shape.offset + Vec2(size));
  glyph.uv = SpriteAtlas::UvOf(corner, size);
  return glyph;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  if (pen.x + size.x > kBlockSize) {
    pen = {0, pen.y + shelfHeight};
    shelfHeight = 0;
  }
  if (blocksUsed == 0 || pen.y + size.y > kBlockSize) {
    if (blocksUsed == blocks.size()) {
      blocks.push_back(*AppState<SpriteAtlas>().Reserve(IVec2(kBlockSize)));
    }
    ++blocksUsed;
    pen = {0, 0};
    shelfHeight = 0;
  }
  const IVec2 corner = blocks[blocksUsed - 1].corner + pen;
  pen.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return corner;
}

}  // namespace holdout
