#include "engine/ui/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/system/app_state.h"
#include "engine/ui/text/font.h"

namespace holdout {
namespace {

constexpr int kPageSize = 1024;
constexpr size_t kSparePages = 3;

/// Sizes count to a quarter of a pixel.
std::uint64_t KeyOf(char32_t letter, const GlyphAtlas::Look& look) {
  const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4 + 0.5f); };
  return letter | quarters(look.size) << 24 | quarters(look.outline) << 38 |
         quarters(look.drop) << 50;
}

}  // namespace

void GlyphAtlas::BeginFrame() {
  if (startedAfresh) pagesNeeded = pages.size();
  startedAfresh = pages.size() > pagesNeeded + kSparePages;
  if (!startedAfresh) return;
  glyphs.clear();
  pages.clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t letter, const Look& look) {
  const auto [entry, isNew] = glyphs.try_emplace(KeyOf(letter, look));
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  const Font::Shape shape = AppState<Font>().Draw(letter, look.size, look.outline, look.drop);
  const IVec2 size(shape.picture.Width(), shape.picture.Height());
  if (size.x == 0 || size.x > kPageSize || size.y > kPageSize) return glyph;

  const IVec2 corner = Reserve(size);
  glyph.texture = pages.back().get();
  glyph.texture->Write(corner.x, corner.y, shape.picture);
  glyph.rect = Rect::FromCorners(shape.offset, shape.offset + Vec2(size));
  const Vec2 bottomLeft(corner.x, kPageSize - corner.y - size.y);
  const Vec2 page(kPageSize);
  glyph.uv = Rect::FromCorners(bottomLeft / page, (bottomLeft + Vec2(size)) / page);
  return glyph;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
  if (pen.x + size.x > kPageSize) {
    pen = {0, pen.y + shelfHeight};
    shelfHeight = 0;
  }
  if (pages.empty() || pen.y + size.y > kPageSize) {
    pages.push_back(std::make_shared<Texture>(kPageSize, kPageSize));
    pen = {0, 0};
    shelfHeight = 0;
  }
  const IVec2 corner = pen;
  pen.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return corner;
}

}  // namespace holdout
