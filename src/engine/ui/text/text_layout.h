#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_style.h"

namespace holdout {

struct PaintContext;

/// A text set in a box: which letter goes where.
class TextLayout {
 public:
  struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    float advance = 0;  ///< In font sizes.
    Vec2 pen{0};        ///< On the baseline, from the bottom left of the box.
  };

  /// `limit` is what wrapping and shrinking keep the text within; a side of 0 sets no limit.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box, Vec2 limit);

  /// One for each character that is not part of a tag.
  std::span<const Letter> Letters() const { return letters; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// Less than the style's when the text has had to shrink.
  float FontSize() const { return style.size; }
  Vec2 Size() const;
  /// How far from the left of the box the gap before this letter is; it may be one past the last.
  float GapBefore(int index) const;

  /// `corner` is the bottom left of the box.
  void Paint(const PaintContext& context, Vec2 corner, Color color) const;

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< In font sizes.
  };

  void Read(std::string_view text);
  void ShrinkInto(Vec2 limit);
  void BreakLines(float maxWidth);
  void AddLine(size_t begin, size_t end);
  void PlaceLetters(Vec2 box);

  TextStyle style;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float endOfText = 0;
};

}  // namespace holdout
