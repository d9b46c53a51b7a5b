#pragma once

#include "core/utility/serializable_dictionary.h"
#include "gui/framework/base_hud_element.h"
#include "gui/input/input_controller_type.h"

namespace holdout {

class InputControllerBase;

/// Holds the controls of the scheme that the player has chosen, and swaps them with the choice.
class InputHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<InputHUDElement>& fields);

  /// Null for a scheme without a template.
  InputControllerBase* InputController() const { return inputController; }

 private:
  void OnCreate() override;
  void InstantiateScheme(InputControllerType scheme);

  SerializableDictionary<InputControllerType, Ref<InputControllerBase>> inputControllersByType;

  Ref<InputControllerBase> inputController;
};

}  // namespace holdout
