#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace holdout {

template <class T>
class Fields;
class Font;
class Material;
class Texture;

/// A bitmap font for text meshes: the game's typeface at one size, drawn into a texture letter by
/// letter as the letters are needed. Lengths are texels.
class GlyxFontData {
 public:
  static constexpr std::string_view kFolder = "fonts";

  struct Glyph {
    Rect quad;  ///< From the pen, which stands at the top of its line.
    Rect uv;
    float advance = 0;
  };

  static void Describe(Fields<GlyxFontData>& fields);

  const Glyph& GetGlyph(char32_t letter);
  float Kerning(char32_t letter, char32_t next);
  float LineHeight() const;
  const std::shared_ptr<Material>& MaterialInst();
  /// The tint of a row of the gradient texture at a height from the pen; white for a row that the
  /// font lacks.
  Color GradientAt(int row, float y);

  std::string name;
  int version = 1;
  float size = 48;
  Vec2 customOffset{0, 0};
  /// Each row runs from the top of the capitals (0) to the baseline (1), so that every letter of a
  /// line takes the same slice of it; descenders keep the colour of the baseline.
  std::vector<Gradient> gradientTexture;

 private:
  Font& Typeface();
  /// From the pen, which stands at the top of its line.
  float Baseline();

  std::shared_ptr<Font> typeface;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;
  std::map<char32_t, Glyph> glyphs;
  IVec2 nextPlace{0, 0};
  int rowHeight = 0;
};

}  // namespace holdout
