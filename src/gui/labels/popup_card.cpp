/*
 * Writes one copy count to a list of labels, as an "X" and the number: an amount of 3 reads "X3".
 */
#include "gui/labels/popup_card.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/label.h"

namespace holdout {

void PopupCard::Describe(Fields<PopupCard>& fields) {
  fields.Add("cardTexts", &PopupCard::cardTexts);
  fields.Add("cardType", &PopupCard::cardType);
  fields.Handler("SetValue", &PopupCard::SetValue);
}

void PopupCard::SetValue(int amount) {
  for (Label* label : cardTexts) label->SetText(fmt::format("X{}", amount));
}

}  // namespace holdout
