#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace holdout {

/// Text helpers for labels and names.
class StringExtension {
 public:
  static constexpr char ASCII_NL = '\n';
  static constexpr char ASCII_WS = ' ';
  static constexpr char UNDERSCORE_SYMBOL = '_';

  /// Shortens each run of more than three digits, cutting and never rounding: "1999" gives "1.9k".
  static std::string GetShortNumberForm(std::string_view text);

  /// Keeps line feeds.
  static std::string RemoveCharsControl(std::string text);
  static std::string RemoveChars(std::string text, char removeChar);
  static std::string RemoveCharsNewline(const std::string& text);
  static std::string RemoveCharsWhiteSpace(const std::string& text);

  /// Every occurrence, from the left and without overlap. `from` must not be empty.
  static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
  /// Keeps empty pieces, so there is always at least one.
  static std::vector<std::string> Split(std::string_view text, char separator);

  static std::string PascalToSnakeCase(std::string_view text);
};

}  // namespace holdout
