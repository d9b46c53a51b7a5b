/*
 * Shows one fighter model at a time, starting with the saved selection, and keeps each model it
 * has made to show again.
 */
#include "gui/menu/player_panel_screen.h"

#include "characters/character_settings.h"
#include "engine/content/fields.h"
#include "gui/menu/gui_character.h"
#include "match/game_manager.h"
#include "progression/save/save_manager.h"

namespace holdout {

void PlayerPanelScreen::Describe(Fields<PlayerPanelScreen>& fields) {
  fields.Add("playerAnchor", &PlayerPanelScreen::playerAnchor).Required();
}

void PlayerPanelScreen::OnStart() {
  SaveManager& saves = SaveManager::Instance();
  saves.LoadData();
  SetCurrentCharacter(saves.GetData().GetPlayerData().SelectedCharacter());
}

void PlayerPanelScreen::OnEnable() {
  // The selection screen borrows the model.
  if (guiCharacter && guiCharacter->Object().Parent() != playerAnchor) {
    guiCharacter->StandOn(*playerAnchor);
  }
}

GUICharacter* PlayerPanelScreen::GetGUICharacter() const { return guiCharacter; }

void PlayerPanelScreen::SetCurrentCharacter(CharacterType type) {
  if (type == currentCharacter) return;
  if (guiCharacter) guiCharacter->Object().SetActive(false);
  currentCharacter = type;
  // None hides the old model but leaves guiCharacter pointing to it.
  if (type == CharacterType::None) return;

  // A reference into the table, so the model made below is stored there, and choosing this type
  // again only switches it on.
  Ref<GUICharacter>& model = guiCharacters[type];
  if (!model) {
    const auto& settings =
        GameManager::Instance().GetCharactersSettingsHandler().GetSettingsByType(type);
    model = Instantiate(*settings->guiCharacter, playerAnchor).GetComponent<GUICharacter>();
  }
  model->Object().SetActive(true);
  guiCharacter = model;
}

}  // namespace holdout
