#include "engine/ui/text/text_layout.h"

#include <array>
#include <limits>

#include "engine/render/frame/painter.h"
#include "engine/system/app_state.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/utf8.h"

namespace holdout {
namespace {

constexpr std::u32string_view kColorTag = U"<color=";
constexpr std::u32string_view kColorEndTag = U"</color>";
/// Outlined letters stand a little further apart, in font sizes for each size of outline.
constexpr float kTrackingPerOutline = 0.3f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestSize = 6;
/// Rounding must not wrap or shrink a text in a box that was measured from it.
constexpr float kSlack = 0.01f;

/// Takes a colour tag off the front of the text, if there is a well-formed one.
bool ReadTag(std::u32string_view& text, std::vector<Color>& colors) {
  if (text.starts_with(kColorEndTag)) {
    text.remove_prefix(kColorEndTag.size());
    if (!colors.empty()) colors.pop_back();
    return true;
  }
  if (!text.starts_with(kColorTag)) return false;
  const size_t close = text.find(U'>');
  if (close == text.npos) return false;
  const auto color = Color::FromHex(EncodeUtf8(text.substr(0, close).substr(kColorTag.size())));
  if (!color) return false;
  colors.push_back(*color);
  text.remove_prefix(close + 1);
  return true;
}

/// The size to take letters from the atlas in. A text that is being scaled gets one of a few,
/// so that an animation does not draw every letter anew in each frame.
float AtlasSize(float shownPixels, float restingPixels) {
  constexpr float kStepsPerDoubling = 3;
  constexpr float kAllowedMagnification = 0.2f;  // Of a step.
  const float steps = std::log2(shownPixels / restingPixels) * kStepsPerDoubling;
  const float size =
      restingPixels * std::exp2(std::ceil(steps - kAllowedMagnification) / kStepsPerDoubling);
  return Clamp(std::round(size * 4) / 4, 1, GlyphAtlas::kMaxSize);
}

/// Draws the letters of one text.
class Typesetter {
 public:
  Typesetter(const PaintContext& context, float fontSize) : context(context) {
    const float shown = fontSize * std::max(Length(context.right), Length(context.up));
    pixels = AtlasSize(shown, fontSize * context.state.restingScale);
    right = context.right * fontSize / pixels;
    up = context.up * fontSize / pixels;
    // Upright and at the atlas's own size, letters go on whole pixels and so stay sharp.
    snaps = Distance(right, {1, 0}) + Distance(up, {0, 1}) < 0.3f / pixels;
    if (snaps) {
      right = {1, 0};
      up = {0, 1};
    }
  }

  float Pixels() const { return pixels; }

  void Draw(const GlyphAtlas::Glyph& glyph, Vec2 pen, PackedColor color) const {
    if (glyph.texture == nullptr) return;
    Vec2 at = context.ToScreen(pen);
    // Rounded apart, so that the letters of a moving text keep their distances.
    if (snaps) at = glm::round(context.origin) + glm::round(at - context.origin + 0.01f);

    const auto corner = [&](Vec2 side) {
      const Vec2 offset = glyph.rect.Min() + glyph.rect.Size() * side;
      return ScreenVertex{at + right * offset.x + up * offset.y,
                          glyph.uv.Min() + glyph.uv.Size() * side, color};
    };
    const std::array quad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    context.painter.DrawQuads(glyph.texture, quad);
  }

 private:
  const PaintContext& context;
  float pixels;
  Vec2 right;
  Vec2 up;
  bool snaps;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box, Vec2 limit)
    : style(style) {
  for (int axis = 0; axis < 2; ++axis) {
    limit[axis] = limit[axis] > 0 ? limit[axis] + kSlack : std::numeric_limits<float>::infinity();
  }
  Read(text);
  BreakLines(limit.x);
  if (style.shrink) ShrinkInto(limit);
  PlaceLetters(box);
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return Vec2(width, 1 + (LineCount() - 1) * style.lineSpacing) * style.size;
}

float TextLayout::GapBefore(int index) const {
  return index < std::ssize(letters) ? letters[index].pen.x : endOfText;
}

void TextLayout::Paint(const PaintContext& context, Vec2 corner, Color color) const {
  if (letters.empty() || style.size <= 0 || context.right == Vec2(0)) return;
  GlyphAtlas& atlas = AppState<GlyphAtlas>();
  const Typesetter typesetter(context, style.size);
  const float pixels = typesetter.Pixels();

  // All outlines go first, or each would cut into the letter before it.
  const GlyphAtlas::Look behind{pixels, std::ceil(style.outline * pixels * 4) / 4,
                                RoundToInt(style.shadow * pixels)};
  if (behind.outline > 0 || behind.drop > 0) {
    // The darker layer would outlast the lighter one in a fade.
    const float opacity = color.a * context.state.tint.a;
    const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * opacity * opacity);
    for (const Letter& letter : letters) {
      if (letter.code > U' ')
        typesetter.Draw(atlas.Find(letter.code, behind), corner + letter.pen, ink);
    }
  }
  for (const Letter& letter : letters) {
    if (letter.code <= U' ') continue;
    const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
    typesetter.Draw(atlas.Find(letter.code, {pixels}), corner + letter.pen,
                    own * context.state.tint);
  }
}

void TextLayout::Read(std::string_view text) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<Color> colors;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (style.richText && ReadTag(rest, colors)) continue;
    letters.push_back({style.uppercase ? ToUpper(rest.front()) : rest.front()});
    if (!colors.empty()) letters.back().color = colors.back();
    rest.remove_prefix(1);
  }

  Font& font = AppState<Font>();
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].code < U' ') continue;
    const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
    const float tracking = next != 0 ? style.outline * kTrackingPerOutline : 0;
    letters[i].advance = font.Advance(letters[i].code, next) + tracking;
  }
}

void TextLayout::ShrinkInto(Vec2 limit) {
  while (style.size > kSmallestSize) {
    const Vec2 room = limit / Size();
    const float fitting = std::min(room.x, room.y);
    if (fitting >= 1) return;
    if (!style.wrap) {
      // Whole sizes, so that shrunk texts share their letters in the atlas.
      style.size = std::max(std::floor(style.size * fitting), kSmallestSize);
      return;
    }
    style.size = std::floor(style.size * kShrinkStep);
    BreakLines(limit.x);
  }
}

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  size_t begin = 0;
  size_t wordBegin = 0;
  float width = 0;
  float wordWidth = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    width += letter.advance;
    wordWidth += letter.advance;
    if (letter.code == U'\n') {
      AddLine(begin, i + 1);
      begin = i + 1;
      width = 0;
    }
    if (letter.code == U'\n' || letter.code == U' ') {
      wordBegin = i + 1;
      wordWidth = 0;
    } else if (style.wrap && width * style.size > maxWidth && wordBegin > begin) {
      AddLine(begin, wordBegin);
      begin = wordBegin;
      width = wordWidth;
    }
  }
  AddLine(begin, letters.size());
}

void TextLayout::AddLine(size_t begin, size_t end) {
  size_t visibleEnd = end;
  const bool isLast = end == letters.size();
  while (!isLast && visibleEnd > begin && letters[visibleEnd - 1].code <= U' ') --visibleEnd;
  float width = 0;
  for (size_t i = begin; i < visibleEnd; ++i) width += letters[i].advance;
  lines.push_back({begin, end, width});
}

void TextLayout::PlaceLetters(Vec2 box) {
  const Vec2 align = style.align.fraction;
  const float height = Size().y;
  const float top = (box.y - height) * align.y + height;
  // Capitals sit in the middle of their line, whatever the font's own idea of its height.
  float baseline = top - (1 + AppState<Font>().CapHeight()) / 2 * style.size;
  for (const Line& line : lines) {
    float x = (box.x - line.width * style.size) * align.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      letters[i].pen = {x, baseline};
      x += letters[i].advance * style.size;
    }
    endOfText = x;
    baseline -= style.lineSpacing * style.size;
  }
}

}  // namespace holdout
