/*
 * Adds up the widths of the texts, as rendered, and of the pictures, then sets the anchored x of
 * the rectangle to half the sum: 60 and 40 give 50. y becomes 0.
 */
#include "gui/labels/text_position.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace holdout {

void TextPosition::Describe(Fields<TextPosition>& fields) {
  fields.Add("rectTransform", &TextPosition::rectTransform).Required();
  fields.Add("texts", &TextPosition::texts);
  fields.Add("transforms", &TextPosition::transforms);
  fields.Handler("SetBlockWidth", &TextPosition::SetBlockWidth);
}

void TextPosition::SetBlockWidth() {
  float width = 0;
  for (const Label* text : texts) width += text->RenderedWidth();
  for (const RectTransform* picture : transforms) width += picture->Width();
  rectTransform->SetAnchoredPosition({width / 2, 0});
}

}  // namespace holdout
