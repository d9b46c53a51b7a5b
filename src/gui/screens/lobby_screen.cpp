/*
 * Runs the wait before a match: icons light up on a timer as players join, while the player picks
 * a drop point on the map. The two may finish in either order, and both lead to `TryStartGame`,
 * which begins the countdown once both hold. When the countdown ends, the chosen point goes to the
 * room. `OnUpdate` drives both timers, and an empty optional means that its timer is not running.
 * `Initialize` must come first, since it sets the room and makes the icons.
 */
#include "gui/screens/lobby_screen.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "gui/lobby/lobby_player_icon.h"
#include "gui/lobby/map_interacted_element.h"
#include "gui/screens/menu_frame.h"
#include "match/room/local_room.h"

namespace holdout {
namespace {

constexpr int kIconsInRow = 10;

}  // namespace

void LobbyScreen::Describe(Fields<LobbyScreen>& fields) {
  BaseScreen::Describe(fields);
  fields.Add("waitingPlayersPanel", &LobbyScreen::waitingPlayersPanel).Required();
  fields.Add("remainingTimeText", &LobbyScreen::remainingTimeText).Required();
  fields.Add("waitingPlayersText", &LobbyScreen::waitingPlayersText).Required();
  fields.Add("playerIconTemplate", &LobbyScreen::playerIconTemplate).Required();
  fields.Add("usersLayoutElement", &LobbyScreen::usersLayoutElement).Required();
  fields.Add("usersGridLayoutGroup", &LobbyScreen::usersGridLayoutGroup).Required();
  fields.Add("waitingUsersCount", &LobbyScreen::waitingUsersCount).Required();
  fields.Add("interactedElement", &LobbyScreen::interactedElement).Required();
  fields.Add("connectNewUserDelay", &LobbyScreen::connectNewUserDelay).Required();
  fields.Add("maxAlreadyConnectedUsers", &LobbyScreen::maxAlreadyConnectedUsers);
  fields.Add("delayBeforeStartGame", &LobbyScreen::delayBeforeStartGame);
  fields.Handler("TryStartGame", &LobbyScreen::TryStartGame);
  fields.Handler("ExitFromLobby", &LobbyScreen::ExitFromLobby);
}

void LobbyScreen::Initialize(LocalRoom& matchRoom, const std::shared_ptr<Sprite>& map,
                             int maxPlayersCount) {
  room = matchRoom;
  waitingPlayersText->SetText(fmt::format("{}{}", maxPlayersCount, K_LS_WAITING_PLAYERS_TEXT));
  // Cleared before the map element is given this screen: a drop point reported from there would
  // otherwise meet the flag of an earlier lobby and start the countdown.
  isAllUsersConnected = false;
  SetIsGameReady(false);
  interactedElement->Initialize(*this, map->Size());
  LayOutIcons(maxPlayersCount);
  PrepareIcons(maxPlayersCount);
  StartConnectingUsers();
}

void LobbyScreen::OnUpdate() {
  if (connectUsersTimer) connectUsersTimer->CustomUpdate(Time::Delta());
  if (startGameTimer) startGameTimer->CustomUpdate(Time::Delta());
  // Tested again, because the callback run by the update above empties the timer when the
  // countdown ends.
  if (startGameTimer) ShowRemainingTime(startGameTimer->TimeRemaining());
}

void LobbyScreen::SetIsSpawnLocationSelected(bool value) {
  isSpawnLocationSelected = value;
  TryStartGame();
}

void LobbyScreen::TryStartGame() {
  if (isSpawnLocationSelected && isAllUsersConnected) SetIsGameReady(true);
}

void LobbyScreen::ExitFromLobby() {
  // Dropped first, so that the countdown can't start a match that the player has left.
  startGameTimer.reset();
  Hide(false);
  LeaveMatchForMenu();
}

void LobbyScreen::SetIsGameReady(bool value) {
  // A drop point changed during the countdown leads here with true again, and must not start the
  // count over. The position is read only when the count ends, so the last choice is the one used.
  if (value == isGameReady) return;
  isGameReady = value;
  remainingTimeText->Object().SetActive(isGameReady);
  waitingPlayersPanel->SetActive(!isGameReady);
  startGameTimer.reset();
  if (!isGameReady) return;

  connectUsersTimer.reset();
  ShowRemainingTime(delayBeforeStartGame);
  startGameTimer.emplace(delayBeforeStartGame).Activate([this] {
    startGameTimer.reset();
    room->StartGame(interactedElement->NormalizedPosition());
  });
}

void LobbyScreen::ShowRemainingTime(float seconds) {
  // Rounded up, so that the count reads 1 in the last second and the drop comes as it would read 0.
  SetRemainingTime(static_cast<int>(std::ceil(seconds)));
}

void LobbyScreen::SetRemainingTime(int seconds) {
  // Comes each frame during the countdown, so the label is touched only when the whole second
  // changes.
  if (seconds == remainingTime) return;
  remainingTime = seconds;
  remainingTimeText->SetText(std::to_string(seconds));
}

void LobbyScreen::LayOutIcons(int count) {
  // At least one row, or fewer than 10 icons would make the next line divide by zero: 7 icons lie
  // 7 by 1, and 30 lie 10 by 3.
  const int rows = std::max(count / kIconsInRow, 1);
  const Vec2 cells(count / rows, rows);
  const Vec2 spacing = usersGridLayoutGroup->Spacing();
  // There is one gap fewer than there are cells, so one spacing comes off: 10 cells of 40 with a
  // spacing of 5 take 445.
  const Vec2 size = cells * (usersGridLayoutGroup->CellSize() + spacing) - spacing;
  usersLayoutElement->SetPreferredHeight(size.y);
  usersGridLayoutGroup->GetRectTransform().SetWidth(size.x);
}

void LobbyScreen::PrepareIcons(int count) {
  for (LobbyPlayerIcon* icon : playersIcons) icon->SetLit(false);
  // The icons are made once and used again by later calls, so `count` matters only while there are
  // none.
  if (!playersIcons.empty()) return;
  for (int seat = 0; seat < count; ++seat) {
    playersIcons.emplace_back(Instantiate(*playerIconTemplate, &usersGridLayoutGroup->Object()));
  }
}

void LobbyScreen::StartConnectingUsers() {
  remainingPlayers.assign(playersIcons.begin(), playersIcons.end());
  // Started before the first batch, because `ConnectUsers` stops the timer if that batch fills the
  // lobby; the other way round it would be left running with nobody to wait for.
  connectUsersTimer.emplace(connectNewUserDelay).Activate([this] { ConnectUsers(1); }, true);
  const float alreadyConnected = Random::Range(0.0f, maxAlreadyConnectedUsers);
  // The 1 lights an icon at once even when the fraction drawn is 0. With 50 icons and a fraction
  // of 0.5, 26 light up.
  ConnectUsers(static_cast<int>(playersIcons.size() * alreadyConnected) + 1);
}

void LobbyScreen::ConnectUsers(int count) {
  // A count above the number still waiting just lights the rest.
  for (; count > 0 && !remainingPlayers.empty(); --count) {
    remainingPlayers.front()->SetLit(true);
    remainingPlayers.pop_front();
  }
  waitingUsersCount->SetText(std::to_string(remainingPlayers.size()));
  if (!remainingPlayers.empty()) return;

  connectUsersTimer.reset();
  isAllUsersConnected = true;
  TryStartGame();
}

}  // namespace holdout
