/*
 * Puts pointer clicks and direct calls to Click through the same interactable check, so neither
 * reaches a handler while disabled.
 */
#include "engine/ui/controls/button.h"

#include "engine/content/fields.h"

namespace holdout {

void Button::Describe(Fields<Button>& fields) {
  Control::Describe(fields);
  fields.Add("onClick", &Button::onClick);
}

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
  OnClick();
}

}  // namespace holdout
