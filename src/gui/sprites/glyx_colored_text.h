#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// A text with its colour tags and codes taken out and kept with the letters that they colour.
class GlyxColoredText {
 public:
  struct Letter {
    char32_t code = 0;
    Color top = kWhite;
    Color bottom = kWhite;
    /// The row of the font's gradient texture; without one, the text's own.
    std::optional<int> gradientRow;
  };

  /// Stands for the space inside a number until lines have been broken.
  static constexpr char32_t kGroupMark = 17;

  /// The inline code that switches to a colour.
  static std::string ColorCode(Color color);

  /// `plain` is the colour outside colour tags, in a text that has any.
  GlyxColoredText(std::string_view source, Color plain);

  void ShortenNumbers();
  void GroupDigits();
  std::string Text() const;

  std::vector<Letter> letters;

 private:
  /// Replaces each run of digits by what `rewrite` makes of it.
  void RewriteNumbers(std::string (*rewrite)(std::string_view digits));
};

}  // namespace holdout
