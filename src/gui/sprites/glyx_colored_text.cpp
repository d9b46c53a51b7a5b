/*
 * Turns marked-up text into letters that each carry their own colours. Tags are first rewritten as
 * caret codes; one pass over the decoded text then lets the codes change a pen, which is copied
 * into each letter. Numbers are rewritten afterwards, on the letters, when the digits inside
 * colour codes are already gone and cannot be taken for numbers.
 */
#include "gui/sprites/glyx_colored_text.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "core/utility/string_extension.h"
#include "engine/render/device/vertex.h"
#include "engine/ui/text/utf8.h"

namespace holdout {
namespace {

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

// Gives the channel on the scale of 0 to 255, not yet clamped: "flt" 0.5 becomes 127. Reading
// stops at the first character that does not fit, so the bracket left on a tag's last value does
// no harm.
std::optional<int> ReadChannel(std::string_view kind, std::string_view text) {
  const char* end = text.data() + text.size();
  float share = 0;
  int value = 0;
  if (kind == "flt" && std::from_chars(text.data(), end, share).ec == std::errc()) {
    return FloorToInt(share * 255);
  }
  if (kind != "rgb" && kind != "hex") return std::nullopt;
  const bool read =
      std::from_chars(text.data(), end, value, kind == "hex" ? 16 : 10).ec == std::errc();
  return read ? std::optional(value) : std::nullopt;
}

/// "rgb(255;0;0)" as an inline code; nothing when it makes no sense.
std::string CodeOfTag(std::string_view tag) {
  const std::size_t open = tag.find('(');
  if (open == std::string_view::npos) return "";
  const std::vector<std::string> values = StringExtension::Split(tag.substr(open + 1), ';');
  if (values.size() != 3) return "";
  std::string code = "^C";
  for (const std::string& value : values) {
    const std::optional<int> channel = ReadChannel(tag.substr(0, open), value);
    if (!channel) return "";
    // Clamping holds each channel to two digits, so the code has the eight that `ApplyCode`
    // expects: "rgb(300;128;0)" becomes "^CFF8000FF".
    code += fmt::format("{:02X}", Clamp(*channel, 0, 255));
  }
  return code + "FF";
}

std::string TagsAsCodes(std::string_view source, Color plain) {
  // With both brackets made alike, one split parts text from tags:
  // "a<color=rgb(255;0;0)>b</color>c" gives "a", "color=rgb(255;0;0)", "b", "/color" and "c".
  const auto pieces = StringExtension::Split(StringExtension::Replace(source, ">", "<"), '<');
  // No brackets, no tags: the text goes back without a leading colour code, and its letters start
  // out white.
  if (pieces.size() == 1) return pieces.front();
  // Goes through the tag reader, which adds full alpha, so the alpha of `plain` is not used.
  const std::string reset =
      CodeOfTag(fmt::format("flt({:.2f};{:.2f};{:.2f})", plain.r, plain.g, plain.b));
  constexpr std::string_view kOpening = "color=";
  std::string text = reset;
  for (const std::string& piece : pieces) {
    if (piece.starts_with(kOpening)) {
      text += CodeOfTag(std::string_view(piece).substr(kOpening.size()));
    } else {
      // A closing tag returns to the plain colour, not to that of an enclosing tag. Other tags
      // stay in the text without their brackets.
      text += piece == "/color" ? reset : piece;
    }
  }
  return text;
}

/// Four channels of one or two hexadecimal digits each.
std::optional<Color> ReadColor(std::u32string_view digits, std::size_t length) {
  if (digits.size() < length) return std::nullopt;
  std::string hex = "#";
  // Each short digit is doubled: "F80F" becomes "#FF8800FF". Eight digits are taken once each.
  for (const char digit : EncodeUtf8(digits.substr(0, length))) hex.append(8 / length, digit);
  return Color::FromHex(hex);
}

/// Applies the code that follows a caret to the pen, and gives its length.
std::size_t ApplyCode(std::u32string_view code, GlyxColoredText::Letter& pen) {
  if (code.empty()) return 0;
  if (IsDigit(code[0])) {
    // Colour codes leave the row alone, so it holds until the next digit code.
    pen.gradientRow = static_cast<int>(code[0] - '0');
    return 1;
  }
  const bool isGradient = code[0] == 'g' || code[0] == 'G';
  if (!isGradient && code[0] != 'c' && code[0] != 'C') return 0;

  // Capitals mean two digits a channel, small letters one. After the caret, "^cF80F" takes 5
  // characters, and "^G" with its two colours takes 17.
  const std::size_t length = code[0] == 'C' || code[0] == 'G' ? 8 : 4;
  const std::optional<Color> top = ReadColor(code.substr(1), length);
  const std::optional<Color> bottom =
      top && isGradient ? ReadColor(code.substr(1 + length), length) : top;
  // The pen is untouched unless every colour was read. The 0 drops just the caret, and what
  // follows it shows as text.
  if (!bottom) return 0;
  pen.top = *top;
  pen.bottom = *bottom;
  return 1 + length * (isGradient ? 2 : 1);
}

std::string Grouped(std::string_view digits) {
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts from the right: "1234567" gets marks before the 2 and the 5. The test on `i` keeps
    // "123" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0)
      text += static_cast<char>(GlyxColoredText::kGroupMark);
    text += digits[i];
  }
  return text;
}

}  // namespace

std::string GlyxColoredText::ColorCode(Color color) {
  const auto [r, g, b, a] = PackedColor(color);
  return fmt::format("^C{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

GlyxColoredText::GlyxColoredText(std::string_view source, Color plain) {
  const std::u32string text = DecodeUtf8(TagsAsCodes(source, plain));
  Letter pen;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::u32string_view rest = std::u32string_view(text).substr(i + 1);
    // A doubled caret stands for one visible caret, whose twin is skipped below: "^^1" shows "^1".
    // A single caret at the very end vanishes.
    if (text[i] == '^' && !rest.starts_with('^')) {
      i += ApplyCode(rest, pen);
      continue;
    }
    pen.code = text[i];
    letters.push_back(pen);
    if (text[i] == '^') ++i;
  }
}

void GlyxColoredText::ShortenNumbers() { RewriteNumbers(StringExtension::GetShortNumberForm); }

void GlyxColoredText::GroupDigits() { RewriteNumbers(Grouped); }

// Runs are found by digit alone, so a change of colour inside a number does not split it.
void GlyxColoredText::RewriteNumbers(std::string (*rewrite)(std::string_view)) {
  const std::vector<Letter> old = std::exchange(letters, {});
  for (std::size_t start = 0, end = 0; start < old.size(); start = end) {
    std::string digits;
    while (end < old.size() && IsDigit(old[end].code)) digits += static_cast<char>(old[end++].code);
    if (digits.empty()) {
      letters.push_back(old[end++]);
      continue;
    }
    std::size_t source = start;
    for (const char code : rewrite(digits)) {
      // The nth digit written takes the look of the nth digit read, and a sign between digits that
      // of the digit after it. In a grouped "1234" the mark is coloured like the 2. Whatever goes
      // past the old run looks like its last digit.
      letters.emplace_back(old[std::min(source, end - 1)]).code = code;
      if (IsDigit(code)) ++source;
    }
  }
}

std::string GlyxColoredText::Text() const {
  std::u32string text;
  for (const Letter& letter : letters) text += letter.code;
  return EncodeUtf8(text);
}

}  // namespace holdout
