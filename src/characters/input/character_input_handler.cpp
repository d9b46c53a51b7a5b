/*
 * Turns the pointer events of one stick into began, held and ended calls on the handler for the
 * saved control scheme. A press and a release are passed on at once, while a drag only replaces
 * the sample that CustomUpdate delivers. Initialize must pick the handler first, since without one
 * a press is recorded but leads to nothing.
 */
#include "characters/input/character_input_handler.h"

#include "characters/character.h"
#include "characters/input/stick_handlers.h"
#include "characters/widgets/match_hud.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "gui/input/input_handlers_controller.h"
#include "match/game_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

void CharacterInputGroup::Describe(Fields<CharacterInputGroup>& fields) {
  fields.Add("inputControllerType", &CharacterInputGroup::inputControllerType);
  fields.Add("inputHandlerType", &CharacterInputGroup::inputHandlerType);
  fields.Add("inputHandler", &CharacterInputGroup::inputHandler).Required();
}

void CharacterInputsSettings::Describe(Fields<CharacterInputsSettings>& fields) {
  fields.Add("inputHandlersGroups", &CharacterInputsSettings::inputHandlersGroups);
}

void CharacterInputHandler::Describe(Fields<CharacterInputHandler>& fields) {
  fields.Add("inputType", &CharacterInputHandler::inputType).Required();
  fields.Add("inputsSettings", &CharacterInputHandler::inputsSettings).Required();
}

void CharacterInputHandler::Initialize() {
  handler = HandlerFor(SaveManager::Instance().GetData().GetSettingsData().InputType());
}

CharacterInputHandlerBase* CharacterInputHandler::HandlerFor(InputControllerType scheme) const {
  for (const CharacterInputGroup& group : inputsSettings->inputHandlersGroups) {
    // Schemes are bit flags: a group of 0b011 shares a bit with scheme 0b010 and is taken, while
    // scheme 0b100 gives 0 and the search goes on.
    const int shared = static_cast<int>(group.inputControllerType) & static_cast<int>(scheme);
    if (shared != 0) return group.inputHandler.get();
  }
  return nullptr;
}

void CharacterInputHandler::SetIsInputEnabled(bool value) {
  // A repeated value must stop here, or the handler would be added to the dispatcher twice.
  if (std::exchange(isInputEnabled, value) == value) return;
  InputHandlersController& dispatcher = GameManager::Instance().GetInputHandlersController();
  if (value) {
    dispatcher.AddHandler(*this);
    ShowHud(HUDElementType::Input);
  } else {
    dispatcher.RemoveHandler(*this);
    HideHud(HUDElementType::Input);
  }
}

void CharacterInputHandler::SetIsInteracted(bool value, InputData sample) {
  interacted = value;
  interactionData = sample;
}

void CharacterInputHandler::OnPointerDown(InputHandlerType type, InputData inputData) {
  if (type != inputType) return;
  SetIsInteracted(true, inputData);
  interactionTime = 0;
  if (handler != nullptr) handler->OnInteractionBegan(*character, interactionData);
}

void CharacterInputHandler::OnPointerDrag(InputHandlerType type, InputData inputData) {
  if (type == inputType) interactionData = inputData;
}

void CharacterInputHandler::OnPointerUp(InputHandlerType type, InputData inputData) {
  if (type != inputType) return;
  // The handler gets the last stored sample, not the one that came with the release. A press
  // already cleared, as OnDestroy does, ends silently.
  if (interacted && handler != nullptr) handler->OnInteractionEnded(*character, interactionData);
  SetIsInteracted(false, inputData);
}

void CharacterInputHandler::CustomUpdate(float deltaTime) {
  // Death silences the hold and stops its clock, but the release still gets through.
  if (!interacted || handler == nullptr || character->IsDead()) return;
  interactionTime += deltaTime;
  handler->OnInteraction(*character, interactionData, interactionTime);
}

void CharacterInputHandler::OnDestroy() {
  // Hiding the controls releases them, which must not make a character act on its way out.
  for (CharacterInputHandler* stick : GetComponents<CharacterInputHandler>()) {
    // Clears the object's other sticks too, not just this one.
    stick->interacted = false;
  }
  if (!Application::Current().IsShuttingDown()) SetIsInputEnabled(false);
}

}  // namespace holdout
