#include "gui/screens/search_game_screen.h"

#include "core/tweens/pose_tweens.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"
#include "match/room/local_room.h"

namespace holdout {

void SearchGameScreen::Describe(Fields<SearchGameScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("searchDuration", &SearchGameScreen::searchDuration).Required();
  fields.Add("loadingRotation", &SearchGameScreen::loadingRotation).Required();
}

void SearchGameScreen::Initialize(LocalRoom& matchRoom) { room = matchRoom; }

void SearchGameScreen::Show(bool animated, CloseCallback onClose) {
  BaseScreen::Show(animated, std::move(onClose));
  loadingRotation->SetEnabled(true);
  searchTimer.emplace(searchDuration).Activate([this] { room->ShowLobby(); });
}

void SearchGameScreen::OnUpdate() {
  if (searchTimer) searchTimer->CustomUpdate(Time::Delta());
}

}  // namespace holdout
