/*
 * Edits text byte by byte for labels and names: shortens numbers, removes or replaces characters,
 * splits, and changes the style of names. The methods return new strings and keep no state. The
 * narrower removers go through `RemoveChars`.
 */
#include "core/utility/string_extension.h"

namespace holdout {
namespace {

constexpr std::string_view kDigits = "0123456789";

// Expects digits only. "12000" keeps two digits and gives "12k", since a zero after the point is
// dropped; "123456" gives "123k" and "1234567" gives "1.2M".
std::string Shortened(std::string_view digits) {
  if (digits.size() <= 3) return std::string(digits);
  const bool isMillions = digits.size() >= 7;
  const std::size_t kept = digits.size() - (isMillions ? 6 : 3);
  std::string text(digits.substr(0, kept));
  // `kept` is at least three less than the size, so `digits[kept]` exists.
  if (kept <= 2 && digits[kept] != '0') text += {'.', digits[kept]};
  return text + (isMillions ? 'M' : 'k');
}

}  // namespace

std::string StringExtension::GetShortNumberForm(std::string_view text) {
  std::string result;
  // Each pass takes a run of digits, then the text up to the next digit. Either may be empty, but
  // not both, so the loop ends. "HP 12500/20000" gives "HP 12.5k/20k".
  while (!text.empty()) {
    const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
    text.remove_prefix(digits.size());
    const std::string_view between = text.substr(0, text.find_first_of(kDigits));
    text.remove_prefix(between.size());
    result.append(Shortened(digits)).append(between);
  }
  return result;
}

std::string StringExtension::RemoveCharsControl(std::string text) {
  // As unsigned, the bytes of UTF-8 letters are 128 or more and stay; as negative chars they would
  // count as control characters.
  std::erase_if(text, [](unsigned char code) { return code < ASCII_WS && code != ASCII_NL; });
  return text;
}

std::string StringExtension::RemoveChars(std::string text, char removeChar) {
  std::erase(text, removeChar);
  return text;
}

std::string StringExtension::RemoveCharsNewline(const std::string& text) {
  return RemoveChars(text, ASCII_NL);
}

std::string StringExtension::RemoveCharsWhiteSpace(const std::string& text) {
  // Removes spaces only; tabs and line feeds stay.
  return RemoveChars(text, ASCII_WS);
}

std::string StringExtension::Replace(std::string_view text, std::string_view from,
                                     std::string_view to) {
  std::string result;
  // The search goes on behind each match and never looks at inserted text, so replacing "a" with
  // "aa" ends. An empty `from` would match at 0 for ever.
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> StringExtension::Split(std::string_view text, char separator) {
  // Starting with one piece makes "" give one empty piece, and "a,,b" give "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string StringExtension::PascalToSnakeCase(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    const bool isCapital = letter >= 'A' && letter <= 'Z';
    // Every capital but a leading one gets an underscore: "HeroSpeech" gives "hero_speech", but
    // "UIRoot" gives "u_i_root".
    if (isCapital && !result.empty()) result += UNDERSCORE_SYMBOL;
    result += isCapital ? static_cast<char>(letter - 'A' + 'a') : letter;
  }
  return result;
}

}  // namespace holdout
