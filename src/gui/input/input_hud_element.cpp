/*
 * Builds the controls for the saved scheme as a child of this element, and builds them anew when
 * the setting changes.
 */
#include "gui/input/input_hud_element.h"

#include "engine/content/fields.h"
#include "gui/input/input_controllers.h"
#include "progression/save/save_manager.h"

namespace holdout {

void InputHUDElement::Describe(Fields<InputHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("inputControllersByType", &InputHUDElement::inputControllersByType);
}

void InputHUDElement::OnCreate() {
  SettingsData& settings = SaveManager::Instance().GetData().GetSettingsData();
  settings.OnInputTypeChanged.Subscribe(this, &InputHUDElement::InstantiateScheme);
  // The subscription serves later changes; the scheme already saved is set up here.
  InstantiateScheme(settings.InputType());
}

void InputHUDElement::InstantiateScheme(InputControllerType scheme) {
  // At once, so that the old controls let go before the new ones take hold.
  if (inputController) DestroyNow(inputController->Object());
  // A scheme missing from the dictionary leaves the player without controls, since the old ones
  // are already gone.
  if (const InputControllerBase* source = inputControllersByType.ValueOrDefault(scheme)) {
    inputController = Instantiate(*source, &Object());
  }
}

}  // namespace holdout
