/*
 * Opens the font files through FreeType and tells how far a letter moves the pen and what it looks
 * like at a given size. Both go through `Find`, which chooses a face for each letter once and
 * remembers it. Advances are read in unscaled font units and divided by the units per em, so they
 * do not depend on the size that `Draw` last set on the face.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H

#include <filesystem>

#include "engine/content/data_node.h"

namespace holdout {
namespace {

// The order matters: the first is the main face, which gives the kerning and the cap height, and
// the next is tried for letters it lacks.
constexpr const char* kFontFiles[] = {"LeagueSpartan-Bold.otf", "DejaVuSans-Bold.ttf"};
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

std::string FindInstalled(const std::string& fileName) {
  for (const char* folder : kFontFolders) {
    std::error_code error;
    // With an error code, a folder that is missing or unreadable ends the loop instead of
    // throwing.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  // The bare name is then tried as a path by FreeType, and the constructor throws if that fails.
  return fileName;
}

std::vector<std::uint8_t> ReadPositioningTable(FT_Face face) {
  constexpr FT_ULong kTag = FT_MAKE_TAG('G', 'P', 'O', 'S');
  FT_ULong length = 0;
  // With a length of 0 and no buffer, FreeType only reports the table's size; the second call
  // fills it.
  if (FT_Load_Sfnt_Table(face, kTag, 0, nullptr, &length) != 0) return {};
  std::vector<std::uint8_t> table(length);
  FT_Load_Sfnt_Table(face, kTag, 0, table.data(), &length);
  return table;
}

void Stroke(FT_Library library, FT_Glyph& glyph, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // Puts the stroked glyph in place of the old one and frees that, hence the pointer by reference.
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

/// Leaves a clear pixel all round, for filtering to fade into.
Font::Shape ToShape(const FT_BitmapGlyphRec& glyph, int drop) {
  const int width = glyph.bitmap.width;
  const int height = glyph.bitmap.rows;
  if (width == 0 || height == 0) return {};

  Picture picture(width + 2, height + drop + 2, {255, 255, 255, 0});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      for (int below = 0; below <= drop; ++below) {
        std::uint8_t& alpha = picture.At(x + 1, y + below + 1).a;
        // The highest coverage wins, so overlapping copies do not add up beyond 255.
        alpha = std::max(alpha, coverage);
      }
    }
  }
  // The drop and the clear row lower the bottom edge: with a top of 12, a height of 12 and a drop
  // of 3 it is at -4.
  return {std::move(picture), Vec2(glyph.left - 1, glyph.top - height - drop - 1)};
}

}  // namespace

Font::Font() {
  if (FT_Init_FreeType(&library) != 0) throw ContentError("FreeType cannot be started");
  for (const std::string file : kFontFiles) {
    if (FT_New_Face(library, FindInstalled(file).c_str(), 0, &faces.emplace_back()) != 0) {
      // The destructor does not run when a constructor throws, so the library is released here,
      // and its open faces with it.
      FT_Done_FreeType(library);
      throw ContentError("The font " + file + " is not installed");
    }
  }
  const FT_Face main = faces.front();
  kerning = Kerning(ReadPositioningTable(main));
  FT_Load_Char(main, 'H', FT_LOAD_NO_SCALE);
  capHeight = static_cast<float>(main->glyph->metrics.horiBearingY) / main->units_per_EM;
}

Font::~Font() { FT_Done_FreeType(library); }

float Font::Advance(char32_t letter, char32_t next) {
  // This reference outlives the next `Find`, since an `unordered_map` keeps its elements in place
  // when it grows.
  const Glyph& glyph = Find(letter);
  const Glyph& following = Find(next);
  // Glyph indices mean something only within their own face, and the kerning table is the main
  // face's.
  if (glyph.face != faces.front() || following.face != faces.front()) return glyph.advance;
  const float closer = kerning.Between(glyph.index, following.index);
  return glyph.advance + closer / glyph.face->units_per_EM;
}

Font::Shape Font::Draw(char32_t letter, float size, float outline, int drop) {
  const Glyph& glyph = Find(letter);
  FT_Glyph drawn = nullptr;
  // At 72 dots per inch a point is a pixel, so a size of 20 is passed as 1280.
  if (FT_Set_Char_Size(glyph.face, 0, RoundToInt(size * kSubpixels), 72, 72) != 0 ||
      FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(glyph.face->glyph, &drawn) != 0) {
    return {};
  }
  if (outline > 0) Stroke(library, drawn, outline);
  Shape shape;
  if (FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    shape = ToShape(*reinterpret_cast<FT_BitmapGlyph>(drawn), drop);
  }
  // Frees the bitmap, or the outline if the conversion failed and left it in place.
  FT_Done_Glyph(drawn);
  return shape;
}

const Font::Glyph& Font::Find(char32_t letter) {
  const auto [entry, isNew] = glyphs.try_emplace(letter);
  Glyph& glyph = entry->second;
  if (!isNew) return glyph;
  for (const FT_Face face : faces) {
    glyph = {face, FT_Get_Char_Index(face, letter)};
    // When no face has the letter, the last one stays with index 0, its missing glyph.
    if (glyph.index != 0) break;
  }
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
    const float advance = glyph.face->glyph->metrics.horiAdvance;
    glyph.advance = advance / glyph.face->units_per_EM;
  }
  return glyph;
}

}  // namespace holdout
