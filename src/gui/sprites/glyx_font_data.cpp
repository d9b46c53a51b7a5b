/*
 * Draws letters into one square texture when they are first asked for and remembers where each one
 * went. `GetGlyph` measures a letter, finds it a place in rows filled from left to right, and
 * stores its quad and texture coordinates. The typeface, texture and material are also made on
 * first use. Heights are measured from the top of the line, so the baseline is negative.
 */
#include "gui/sprites/glyx_font_data.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/texture.h"
#include "engine/system/log.h"
#include "engine/ui/text/font.h"

namespace holdout {
namespace {

constexpr int kTextureSize = 1024;
constexpr int kGap = 2;
constexpr float kLineHeightInSizes = 1.25f;

}  // namespace

void GlyxFontData::Describe(Fields<GlyxFontData>& fields) {
  fields.Add("name", &GlyxFontData::name);
  fields.Add("version", &GlyxFontData::version);
  fields.Add("size", &GlyxFontData::size);
  fields.Add("customOffset", &GlyxFontData::customOffset);
  fields.Add("gradientTexture", &GlyxFontData::gradientTexture);
}

Font& GlyxFontData::Typeface() {
  if (!typeface) typeface = std::make_shared<Font>();
  return *typeface;
}

float GlyxFontData::LineHeight() const { return std::round(size * kLineHeightInSizes); }

// Centres the capitals in the line. At size 48 the line is 60 high; capitals of 0.7 of the size
// would put the baseline at -47, with about 13 free above and below.
float GlyxFontData::Baseline() {
  return -std::round((LineHeight() + Typeface().CapHeight() * size) / 2);
}

Color GlyxFontData::GradientAt(int row, float y) {
  if (row < 0 || row >= std::ssize(gradientTexture)) return kWhite;
  const float capitals = Typeface().CapHeight() * size;
  return gradientTexture[row].Evaluate(Clamp01((Baseline() + capitals - y) / capitals));
}

// What the pair's advance adds to the letter's own. It is not rounded, while `Glyph::advance` is.
float GlyxFontData::Kerning(char32_t letter, char32_t next) {
  return (Typeface().Advance(letter, next) - Typeface().Advance(letter)) * size;
}

const std::shared_ptr<Material>& GlyxFontData::MaterialInst() {
  if (material) return material;
  texture = std::make_shared<Texture>(kTextureSize, kTextureSize);
  // A copy, so that the name and texture are not set on the loaded material.
  material = std::make_shared<Material>(*Content::Load<Material>("transparent"));
  material->SetName(name);
  material->SetTexture("_MainTex", texture);
  return material;
}

const GlyxFontData::Glyph& GlyxFontData::GetGlyph(char32_t letter) {
  // The entry is made before it is drawn, so a letter without room is logged once and afterwards
  // keeps its advance with an empty quad. Map entries stay put, so references handed out earlier
  // hold as letters are added.
  const auto [entry, isNew] = glyphs.try_emplace(letter);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;

  glyph.advance = std::round(Typeface().Advance(letter) * size);
  const auto [picture, offset] = Typeface().Draw(letter, size);
  if (nextPlace.x + picture.Width() > kTextureSize) {
    // The new row starts below the tallest picture of the old one, whose height is reset for the
    // next.
    nextPlace = {0, nextPlace.y + std::exchange(rowHeight, 0) + kGap};
  }
  if (picture.Width() > kTextureSize || nextPlace.y + picture.Height() > kTextureSize) {
    Log::Error("The font \"{}\" has no room for more letters", name);
    return glyph;
  }

  MaterialInst();
  if (picture.Width() > 0) texture->Write(nextPlace.x, nextPlace.y, picture);
  const Vec2 extent(picture.Width(), picture.Height());
  const Vec2 corner = offset + Vec2(0, Baseline());
  // Places count from the top of the texture, coordinates from the bottom: a picture 40 high in
  // the first row has its lower edge at 984.
  const Vec2 texel(nextPlace.x, kTextureSize - nextPlace.y - picture.Height());
  glyph.quad = Rect::FromCorners(corner, corner + extent);
  glyph.uv = Rect::FromCorners(texel / Vec2(kTextureSize), (texel + extent) / Vec2(kTextureSize));
  nextPlace.x += picture.Width() + kGap;
  rowHeight = std::max(rowHeight, picture.Height());
  return glyph;
}

}  // namespace holdout
