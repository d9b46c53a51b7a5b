/*
 * Switches a seat between its lit and unlit objects.
 */
#include "gui/lobby/lobby_player_icon.h"

#include "engine/content/fields.h"

namespace holdout {

void LobbyPlayerIcon::Describe(Fields<LobbyPlayerIcon>& fields) {
  fields.Add("activeState", &LobbyPlayerIcon::activeState).Required();
  fields.Add("disabledState", &LobbyPlayerIcon::disabledState).Required();
}

void LobbyPlayerIcon::SetLit(bool value) {
  // Seats begin unlit, so a first SetLit(false) changes nothing and the content must already show
  // disabledState alone.
  if (value == isEnabled) return;
  isEnabled = value;
  activeState->SetActive(value);
  disabledState->SetActive(!value);
}

}  // namespace holdout
