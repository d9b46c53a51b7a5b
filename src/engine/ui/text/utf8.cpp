/*
 * Turns UTF-8 into whole code points and back, so that case can be changed one letter at a time.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace holdout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastLetter = 0x10FFFF;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading ones give the length: 0 for ASCII, 2 to 4 for a longer sequence, 1 for a stray
    // continuation byte. For C3 A9 it is 2, and 3 << 6 | 0x29 makes E9.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7F >> length);
    int missing = length > 1 ? length - 1 : 0;
    // Stops before a byte that does not continue the sequence, so that byte starts the next
    // letter.
    for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
      letter = letter << 6 | (text[at++] & 0x3F);
    }
    const bool broken = missing > 0 || length == 1 || length > 4 || letter > kLastLetter;
    letters += broken ? kReplacement : letter;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    const int trailing = (letter >= 0x80) + (letter >= 0x800) + (letter >= 0x10000);
    // The cast below keeps the low byte, which is C0, E0 or F0 for one, two or three trailing
    // bytes.
    const unsigned marker = trailing > 0 ? 0xFF80 >> trailing : 0;
    text += static_cast<char>(marker | letter >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
    }
  }
  return text;
}

char32_t ToUpper(char32_t code) {
  const auto within = [code](char32_t first, char32_t last) {
    return first <= code && code <= last;
  };
  if (within(U'ѐ', U'џ')) return code - 0x50;
  // The gaps leave out the division sign and the final sigma, which have no capital 0x20 below.
  const bool isLower = within(U'a', U'z') || within(U'à', U'ö') || within(U'ø', U'þ') ||
                       within(U'α', U'ρ') || within(U'σ', U'ω') || within(U'а', U'я');
  return isLower ? code - 0x20 : code;
}

std::string ToUpper(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = ToUpper(letter);
  return EncodeUtf8(letters);
}

}  // namespace holdout
