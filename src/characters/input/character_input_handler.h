#pragma once

#include <memory>
#include <vector>

#include "characters/character_component.h"
#include "gui/input/input_controller_type.h"
#include "gui/input/input_handler.h"

namespace holdout {

class CharacterInputHandlerBase;

/// What one stick does under the schemes that this group names.
struct CharacterInputGroup {
  static void Describe(Fields<CharacterInputGroup>& fields);

  InputControllerType inputControllerType{};  ///< Any number of schemes.
  InputHandlerType inputHandlerType = InputHandlerType::Motion;
  std::shared_ptr<CharacterInputHandlerBase> inputHandler;
};

/// What one stick does under each control scheme. The first group that names a scheme wins.
struct CharacterInputsSettings {
  static void Describe(Fields<CharacterInputsSettings>& fields);

  std::vector<CharacterInputGroup> inputHandlersGroups;
};

/// Listens to one stick for the player's character, and reports press, hold and release to the
/// handler of the chosen control scheme.
class CharacterInputHandler final : public CharacterComponent, public IInputHandler {
 public:
  static void Describe(Fields<CharacterInputHandler>& fields);

  /// Reads the saved scheme, for the rest of the character's life.
  void Initialize();

  InputHandlerType InputType() const { return inputType; }
  bool IsInputEnabled() const { return isInputEnabled; }
  /// Also shows or hides the on-screen controls.
  void SetIsInputEnabled(bool value);
  /// Takes over a press that began before the input was enabled.
  void SetIsInteracted(bool value, InputData sample);

  void OnPointerDown(InputHandlerType type, InputData inputData) override;
  void OnPointerDrag(InputHandlerType type, InputData inputData) override;
  void OnPointerUp(InputHandlerType type, InputData inputData) override;
  void CustomUpdate(float deltaTime) override;

 private:
  void OnDestroy() override;

  CharacterInputHandlerBase* HandlerFor(InputControllerType scheme) const;

  InputHandlerType inputType = InputHandlerType::Motion;
  std::shared_ptr<CharacterInputsSettings> inputsSettings;

  CharacterInputHandlerBase* handler = nullptr;  ///< Owned by the settings; null does nothing.
  InputData interactionData;
  float interactionTime = 0;
  bool isInputEnabled = false;
  bool interacted = false;
};

}  // namespace holdout
