#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/timing/timer.h"
#include "gui/framework/base_screen.h"

namespace holdout {

class GridLayout;
class Label;
class LayoutElement;
class LobbyPlayerIcon;
class LocalRoom;
class MapInteractedElement;
class Sprite;

/// Where the player picks a drop point while the others join, and the match is counted in.
class LobbyScreen final : public BaseScreen {
 public:
  static constexpr std::string_view K_LS_WAITING_PLAYERS_TEXT = " LAND, 1 SURVIVES";

  static void Describe(Fields<LobbyScreen>& fields);

  /// Before `Show`. Of the map it reads only the size.
  void Initialize(LocalRoom& matchRoom, const std::shared_ptr<Sprite>& map, int maxPlayersCount);

  bool IsSpawnLocationSelected() const { return isSpawnLocationSelected; }
  void SetIsSpawnLocationSelected(bool value);
  bool IsAllUsersConnected() const { return isAllUsersConnected; }
  bool IsGameReady() const { return isGameReady; }
  /// Whole seconds.
  int RemainingTime() const { return remainingTime; }

  /// Starts the countdown if everybody is there and a drop point has been chosen.
  void TryStartGame();
  void ExitFromLobby();

 private:
  void OnUpdate() override;

  void SetIsGameReady(bool value);
  void ShowRemainingTime(float seconds);
  void SetRemainingTime(int seconds);
  void LayOutIcons(int count);
  void PrepareIcons(int count);
  void StartConnectingUsers();
  void ConnectUsers(int count);

  Ref<SceneObject> waitingPlayersPanel;
  Ref<Label> remainingTimeText;
  Ref<Label> waitingPlayersText;
  Ref<LobbyPlayerIcon> playerIconTemplate;
  Ref<LayoutElement> usersLayoutElement;
  Ref<GridLayout> usersGridLayoutGroup;
  Ref<Label> waitingUsersCount;
  Ref<MapInteractedElement> interactedElement;
  RangeTimer connectNewUserDelay;
  float maxAlreadyConnectedUsers = 0;  ///< A fraction of all players.
  float delayBeforeStartGame = 0;      ///< Seconds.

  Ref<LocalRoom> room;
  std::optional<Timer> startGameTimer;
  std::optional<Timer> connectUsersTimer;
  std::vector<Ref<LobbyPlayerIcon>> playersIcons;
  std::deque<Ref<LobbyPlayerIcon>> remainingPlayers;
  int remainingTime = 0;
  bool isSpawnLocationSelected = false;
  bool isGameReady = false;
  bool isAllUsersConnected = false;
};

}  // namespace holdout
