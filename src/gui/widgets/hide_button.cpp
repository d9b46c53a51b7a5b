/*
 * Exposes the click handler by name and requires the object that it toggles.
 */
#include "gui/widgets/hide_button.h"

#include "engine/content/fields.h"

namespace holdout {

void HideButton::Describe(Fields<HideButton>& fields) {
  fields.Add("transformToHide", &HideButton::transformToHide).Required();
  fields.Handler("OnPointerClick", &HideButton::OnPointerClick);
}

}  // namespace holdout
