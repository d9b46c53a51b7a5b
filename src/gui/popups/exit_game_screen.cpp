#include "gui/popups/exit_game_screen.h"

#include "engine/content/fields.h"
#include "gui/screens/menu_frame.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"

namespace holdout {

void ExitGameScreen::Describe(Fields<ExitGameScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Handler("OnCancelClick", &ExitGameScreen::OnCancelClick);
  fields.Handler("OnExitClick", &ExitGameScreen::OnExitClick);
}

void ExitGameScreen::OnCancelClick() { Hide(false); }

void ExitGameScreen::OnExitClick() {
  Hide(false);
  // The room outlives the match until the end of the frame.
  const Ref<LocalRoom> room = GameManager::Instance().Room();
  // The fighter may have fallen while the player made up their mind.
  if (room && room->IsOverForPlayer()) return room->LeaveByResult();
  LeaveMatchForMenu();
  if (room) room->LogFinish("from_menu");
}

}  // namespace holdout
