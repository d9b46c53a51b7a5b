/*
 * Upper-cases a text once and hands the result to all the labels.
 */
#include "gui/labels/text_label_set.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"

namespace holdout {

void TextLabelSet::Describe(Fields<TextLabelSet>& fields) {
  fields.Add("labels", &TextLabelSet::labels);
}

// Reads the first label alone; after `SetText` that is the capitals, not the text passed in.
std::string TextLabelSet::Text() const { return labels.empty() ? "" : labels.front()->Text(); }

void TextLabelSet::SetText(std::string_view value) {
  const std::string capitals = ToUpper(value);
  for (Label* label : labels) label->SetText(capitals);
}

void TextLabelSet::SetColor(Color color) {
  for (Label* label : labels) label->SetColor(color);
}

}  // namespace holdout
