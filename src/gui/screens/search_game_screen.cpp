/*
 * Holds the player on a waiting screen for `searchDuration` and then has the room show its lobby.
 * `Show` starts the timer and `OnUpdate` drives it. The room must be set through `Initialize`
 * before the timer runs out, and showing the screen again starts the wait afresh.
 */
#include "gui/screens/search_game_screen.h"

#include "core/tweens/pose_tweens.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"
#include "gui/widgets/gui_timer.h"
#include "match/room/local_room.h"

namespace holdout {

void SearchGameScreen::Describe(Fields<SearchGameScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("searchDuration", &SearchGameScreen::searchDuration).Required();
  fields.Add("loadingRotation", &SearchGameScreen::loadingRotation).Required();
  fields.Add("searchProgress", &SearchGameScreen::searchProgress);
}

void SearchGameScreen::Initialize(LocalRoom& matchRoom) { room = matchRoom; }

void SearchGameScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  loadingRotation->SetEnabled(true);
  searchTimer.emplace(searchDuration).Activate([this] { room->ShowLobby(); });
}

void SearchGameScreen::OnUpdate() {
  if (!searchTimer) return;
  // Drawn before the timer advances, so it shows the time up to the previous frame.
  if (searchProgress) searchProgress->SetProgress(searchTimer->NormalizedElapsedTime());
  searchTimer->CustomUpdate(Time::Delta());
}

}  // namespace holdout
