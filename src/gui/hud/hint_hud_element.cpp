/*
 * Plays its bounce each time the hint is shown, after the base class has done its own showing, and
 * leaves the motion to that component.
 */
#include "gui/hud/hint_hud_element.h"

#include "core/motion/bounce.h"
#include "engine/content/fields.h"

namespace holdout {

void HintHUDElement::Describe(Fields<HintHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("bounce", &HintHUDElement::bounce).Required();
}

void HintHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  bounce->Bounce();
}

}  // namespace holdout
