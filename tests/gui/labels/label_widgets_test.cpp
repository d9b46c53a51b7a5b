/*
 * Builds small scenes from JSON and checks two label components on them. One shifts a block by
 * half the width of what it holds, and the other writes an amount into several labels. Both find
 * their parts by paths relative to their own object.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/labels/popup_card.h"
#include "gui/labels/text_position.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(TextPosition, MovesItsBlockByHalfTheWidthOfItsTextsAndPictures) {
  TestGame game(EmptyScene());
  auto& position = game.Make<TextPosition>(R"({
    "components": {
      "RectTransform": {},
      "TextPosition": { "rectTransform": "Block", "texts": ["Block/Price", "Block/Unit"], "transforms": ["Block/Coin"] }
    },
    "children": {
      "Block": {
        "components": { "RectTransform": { "size": [600, 80] } },
        "children": {
          "Price": { "components": { "RectTransform": { "size": [400, 80] }, "Label": { "text": "1250", "size": 40 } } },
          "Coin": { "components": { "RectTransform": { "size": [64, 64] } } },
          "Unit": { "components": { "RectTransform": { "size": [400, 80] }, "Label": { "text": "GOLD", "size": 40 } } }
        }
      }
    }
  })");
  game.RunFrames();
  SceneObject& block = *position.Object().Find("Block");
  // Adds up the widths as drawn. The label boxes are 400 wide and the block 600, and neither
  // figure may enter the result.
  const float texts = block.Find("Price")->GetComponent<Label>()->RenderedWidth() +
                      block.Find("Unit")->GetComponent<Label>()->RenderedWidth();
  // With texts of no width, the check below would cover just the picture.
  ASSERT_GT(texts, 0);

  position.SetBlockWidth();
  // The picture counts with its full 64. If the texts came to 136, the block would move by (136 +
  // 64) / 2 = 100, and sideways only.
  EXPECT_FLOAT_EQ(RectTransform::Of(block).AnchoredPosition().x, (texts + 64) / 2);
  EXPECT_EQ(RectTransform::Of(block).AnchoredPosition().y, 0);
}

TEST(PopupCard, WritesTheAmountIntoEachOfItsLabels) {
  TestGame game(EmptyScene());
  auto& card = game.Make<PopupCard>(R"({
    "components": { "RectTransform": {}, "PopupCard": { "cardTexts": ["Front", "Back"], "cardType": "Violet" } },
    "children": {
      "Front": { "components": { "RectTransform": {}, "Label": {} } },
      "Back": { "components": { "RectTransform": {}, "Label": {} } }
    }
  })");
  card.SetValue(5);
  for (const std::string_view side : {"Front", "Back"}) {
    // The amount is written with an X in front, on both sides of the card.
    EXPECT_EQ(card.Object().Find(side)->GetComponent<Label>()->Text(), "X5");
  }
  EXPECT_EQ(card.CardType(), PopupCard::Type::Violet);
}

}  // namespace
}  // namespace holdout
