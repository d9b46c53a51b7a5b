/*
 * Switches a HUD element's object on and off and records which of the two was asked for last.
 */
#include "gui/framework/base_hud_element.h"

#include "engine/content/fields.h"
#include "gui/framework/gui_manager.h"

namespace holdout {

void BaseHUDElement::Describe(Fields<BaseHUDElement>& fields) {
  fields.Add("elementType", &BaseHUDElement::elementType);
}

void BaseHUDElement::Initialize(GUIManager& manager) { managerInstance = manager; }

// The switch is immediate, whatever the argument.
void BaseHUDElement::Show(bool /*animated*/) {
  isActive = true;
  Object().SetActive(true);
}

void BaseHUDElement::Hide(bool /*animated*/) {
  isActive = false;
  Object().SetActive(false);
}

}  // namespace holdout
