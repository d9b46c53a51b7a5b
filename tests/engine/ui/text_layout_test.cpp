/*
 * Lays out short strings without any widget and checks the letters, colours, line count and size
 * that result. Set builds a layout from a text, a style and a box, and Shown turns its letters
 * back into UTF-8, so a tag that was read disappears from the result while one taken as plain text
 * remains.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_test_app.h"

namespace holdout {
namespace {

TextLayout Set(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(0)) {
  return {text, style, box, box};
}

std::string Shown(const TextLayout& layout) {
  std::u32string codes;
  for (const TextLayout::Letter& letter : layout.Letters()) codes += letter.code;
  return EncodeUtf8(codes);
}

TEST(TextLayout, ReadsColourTagsAndLeavesOtherBracketsAlone) {
  TestApp app;
  const TextLayout layout = Set("a<color=#FF0000>b</color>c<color=#0000FF>d");
  ASSERT_EQ(Shown(layout), "abcd");
  EXPECT_EQ(layout.Letters()[1].color, Color(1, 0, 0, 1));
  // After the closing tag a letter has no colour of its own, while a tag left open colours the
  // rest of the text.
  EXPECT_FALSE(layout.Letters()[2].color);
  EXPECT_EQ(layout.Letters()[3].color, Color(0, 0, 1, 1));

  // No tag, too few digits and a missing bracket: each stays in the text as written.
  for (const char* text : {"1 < 2", "<color=#12>x", "<color=#FF0000"})
    EXPECT_EQ(Shown(Set(text)), text);
  EXPECT_EQ(Shown(Set("</color>", {.richText = false})), "</color>");
}

TEST(TextLayout, CopesWithAnyLetters) {
  TestApp app;
  EXPECT_EQ(Shown(Set("añ ёж€😀", {.uppercase = true})), "AÑ ЁЖ€😀");
  // The literal is split because "b" would otherwise be read as another hex digit. The stray byte
  // and the cut-off sequence of two bytes each become one replacement character.
  EXPECT_EQ(Shown(Set("a\xFF"
                      "b\xE2\x82")),
            "a\uFFFDb\uFFFD");
}

TEST(TextLayout, WrapsBetweenWordsAndShrinksToFit) {
  TestApp app;
  const float twoWords = Set("last one").Size().x;
  // Room for two words but not three, so the text wraps, and with height to spare it keeps its
  // font size of 40.
  const TextLayout wrapped = Set("last one standing", {.wrap = true}, {twoWords * 1.2f, 500});
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_EQ(wrapped.FontSize(), 40);

  for (const bool wrap : {false, true}) {
    const TextLayout squeezed = Set("last one standing", {.wrap = wrap}, {120, 60});
    EXPECT_LE(squeezed.Size().x, 120.1f);
    EXPECT_LE(squeezed.Size().y, 60.1f);
    // Guards against meeting the limits above by shrinking the text to almost nothing.
    EXPECT_GT(squeezed.FontSize(), 10);
  }
}

TEST(TextLayout, KernsPairs) {
  TestApp app;
  EXPECT_LT(Set("AV").Size().x, Set("A").Size().x + Set("V").Size().x - 1);
}

}  // namespace
}  // namespace holdout
