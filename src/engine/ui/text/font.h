#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/assets/picture.h"
#include "engine/ui/text/kerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace holdout {

/// The game's typeface, with a second one for the letters that it lacks. Lengths are in font
/// sizes, so a text is set the same way at any resolution.
class Font {
 public:
  /// A letter in white on clear. Its bottom left corner is `offset` pixels from the pen.
  struct Shape {
    Picture picture;
    Vec2 offset{0};
  };

  /// Throws `ContentError` when a font is not installed.
  Font();
  Font(const Font&) = delete;
  ~Font();

  float CapHeight() const { return capHeight; }
  /// How far the pen moves on from a letter when `next` follows it.
  float Advance(char32_t letter, char32_t next = 0);

  /// All lengths are pixels here. With an `outline`, only the line round the letter is drawn; with
  /// a `drop`, the shape is smeared downwards.
  Shape Draw(char32_t letter, float size, float outline = 0, int drop = 0);

 private:
  struct Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    float advance = 0;
  };

  const Glyph& Find(char32_t letter);

  FT_LibraryRec_* library = nullptr;
  std::vector<FT_FaceRec_*> faces;
  Kerning kerning;
  float capHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace holdout
