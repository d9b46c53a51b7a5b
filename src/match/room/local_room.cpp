/*
 * Runs a match from the search to the menu or result. `Initialize` shows the search and starts
 * loading the map; `StartGame` hands over to a routine that waits for that map, then hides the
 * lobby and drops the characters. From there `AddCharacter` and `RemoveCharacter` keep the list,
 * the HUD and the listeners in step, and the removal that leaves one player or none calls
 * `FinishGame`. After a delay this ends in the result screen, the after-death panel's exit or the
 * main menu. `isFinished` is set once and stops later removals from changing the outcome.
 */
#include "match/room/local_room.h"

#include <algorithm>
#include <array>

#include "characters/character.h"
#include "characters/health/character_health.h"
#include "characters/widgets/match_hud.h"
#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "gui/hud/after_death_notification_hud_element.h"
#include "gui/hud/statistic_hud_element.h"
#include "gui/screens/lobby_screen.h"
#include "gui/screens/menu_frame.h"
#include "gui/screens/result_screen.h"
#include "gui/screens/search_game_screen.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/zone/kill_zone_controller.h"
#include "platform/analytics/analytics_manager.h"
#include "progression/player/character_experience.h"
#include "progression/save/save_manager.h"

namespace holdout {

namespace {

constexpr std::array kOpeningHud{HUDElementType::Statistic, HUDElementType::SocialButtons,
                                 HUDElementType::EmojiPopup, HUDElementType::FragInfo,
                                 HUDElementType::SwitchStick};

Data& SavedData() { return SaveManager::Instance().GetData(); }

// The current match isn't in the saved count yet: with 4 saved, this gives 5.
int MatchNumber() { return SavedData().GetStatisticsData().MatchesCount + 1; }

double SecondsInGame() { return SavedData().GetStatisticsData().GetSecondsFromStart(); }

/// The search and the lobby cover the whole screen, and the island is dear to draw for nothing.
void SetWorldDrawn(bool isDrawn) {
  GameManager::Instance().CameraInstance().SetCullingMask(isDrawn ? LayerMask::Everything()
                                                                  : LayerMask{});
}

/// The winner dances in peace: the zone neither closes over it nor hurts it, nor calls it to run.
void StopZone() {
  const Location* location = LocationManager::CurrentLocation();
  if (KillZoneController* zone = location ? location->GetKillZoneController() : nullptr) {
    zone->SetEnabled(false);
  }
}

// A winning bot gets the effect and the dance; the experience and the camera zoom are for the
// player alone.
void Celebrate(Character& winner) {
  if (winner.IsLocalPlayer()) {
    winner.GetCharacterExperience().AddPlaceExperience(true);
    winner.GetTransformFollower()->PlayVictoryZooming();
  }
  winner.ShowVictoryVfx();
  winner.ActivateVictoryDance();
}

}  // namespace

void LocalRoom::Describe(Fields<LocalRoom>& fields) {
  fields.Add("finishGameDelay", &LocalRoom::finishGameDelay);
  // `CharactersRoot` and `SpawnCharacter` dereference these two without a check, hence `Required`.
  fields.Add("charactersRoot", &LocalRoom::charactersRoot).Required();
  fields.Add("characterPrefab", &LocalRoom::characterPrefab).Required();
  fields.Add("spawnCharactersHeight", &LocalRoom::spawnCharactersHeight);
  fields.Add("spawnAIDelay", &LocalRoom::spawnAIDelay);
  fields.Add("spawnAINearPlayerDelay", &LocalRoom::spawnAINearPlayerDelay);
  fields.Add("aiSpawnNearPlayerMaxCount", &LocalRoom::aiSpawnNearPlayerMaxCount);
  fields.Add("aiSpawnNearPlayerOnStartDistance", &LocalRoom::aiSpawnNearPlayerOnStartDistance);
  fields.Add("aiSpawnNearPlayerOffset", &LocalRoom::aiSpawnNearPlayerOffset);
  fields.Add("aiSpawnNearPlayerYDeviation", &LocalRoom::aiSpawnNearPlayerYDeviation);
}

void LocalRoom::OnCreate() { autoCharactersSpawner = GetComponent<AutoCharactersSpawner>(); }

StatisticHUDElement& LocalRoom::GetStatisticHUDElement() const {
  return Hud<StatisticHUDElement>(HUDElementType::Statistic);
}

TransformFollower& LocalRoom::GetTransformFollower() const {
  return *Ref(GameManager::Instance().CameraInstance().GetComponent<TransformFollower>());
}

void LocalRoom::Initialize(int locationIdx) {
  LocationManager& locations = LocationManager::Instance();
  // Set before anything else, because `ShowLobby` takes its map from the active parameters.
  locations.SetActiveParametersIndex(locationIdx);
  SearchGame();
  // A damaged map leaves the player on the menu, not in a lobby that waits for ever.
  locations.LoadLocation({}, [] {
    // Loading runs alongside the search and the lobby, so either screen may be up. The lambda
    // captures nothing of the room and so doesn't depend on it still being there.
    GUIManager& gui = GUIManager::Instance();
    gui.HideScreenByType(ScreenType::SearchGame);
    gui.HideScreenByType(ScreenType::Lobby);
    LeaveMatchForMenu();
  });
}

void LocalRoom::SearchGame() {
  AnalyticsManager::LogEvent(AnalyticsKeys::GAME::ROYAL_START,
                             {{"match_number", MatchNumber()}, {"sec_in_game", SecondsInGame()}},
                             AnalyticsManager::kGameBackends);
  GUIManager& gui = GUIManager::Instance();
  gui.SetIsInMenu(false);
  // Stays off through the lobby. `StartOnLiveLocation` turns it on again, or `Leave` if the match
  // is left before that.
  SetWorldDrawn(false);
  gui.HideScreenByType(ScreenType::Background, false);
  gui.GetScreen<SearchGameScreen>(ScreenType::SearchGame).Initialize(*this);
  gui.ShowScreenByType(ScreenType::SearchGame, false);
}

void LocalRoom::ShowLobby() {
  GUIManager& gui = GUIManager::Instance();
  gui.HideScreenByType(ScreenType::SearchGame, false);
  gui.GetScreen<LobbyScreen>(ScreenType::Lobby)
      .Initialize(*this, LocationManager::Instance().ActiveParameters().locationMap,
                  autoCharactersSpawner->MaxCharactersCount());
  gui.ShowScreenByType(ScreenType::Lobby, false);
}

// Returns without waiting for the map; the routine does the waiting.
void LocalRoom::StartGame(Vec3 normalizePosition) {
  StartRoutine(StartOnLiveLocation(normalizePosition));
}

Routine LocalRoom::StartOnLiveLocation(Vec3 normalizePosition) {
  // While the manager is busy, the current map may still be that of the last match.
  while (LocationManager::Instance().IsBusy() || LocationManager::CurrentLocation() == nullptr) {
    co_await NextFrame();
  }
  GUIManager::Instance().HideScreenByType(ScreenType::Lobby, false);
  SetWorldDrawn(true);
  for (const HUDElementType type : kOpeningHud) ShowHud(type);
  HideHud(HUDElementType::DangerZone);

  Location& location = *LocationManager::CurrentLocation();
  location.ActivateLocation();
  // Comes before the drop, because `AddCharacter` refreshes the HUD from the count that the
  // spawner keeps.
  if (autoCharactersSpawner) autoCharactersSpawner->Initialize(*this);
  SpawnCharacters(location, normalizePosition, kUp * spawnCharactersHeight);
}

// Without a spawner, only characters already in the list are counted.
int LocalRoom::CharactersCount() const {
  return autoCharactersSpawner ? autoCharactersSpawner->CharactersCount()
                               : static_cast<int>(characters.size());
}

int LocalRoom::PlayerFragsCount() const {
  return playerCharacter ? playerCharacter->FragsCount() : lastPlayerFragsCount;
}

void LocalRoom::AddCharacter(Character& character) {
  // A second call for the same character does nothing, so it is neither listed nor subscribed
  // twice.
  if (std::ranges::count(characters, &character, &Ref<Character>::Get) > 0) return;
  player.AddCharacter(character);
  if (character.IsLocalPlayer()) playerCharacter = character;
  characters.emplace_back(character);
  character.OnDeadStateChanged.Subscribe(this, &LocalRoom::ProtectLastStanding);
  UpdateCharacters(true);
}

// The fallen leave the room a moment after they die, the player only once the fall has been
// watched. Whoever is left standing when everybody else has fallen has won, and a shot that was
// still on its way, a blast or the zone must not take that away in the meantime.
void LocalRoom::ProtectLastStanding(Character&, bool isDead) {
  if (!isDead || isFinished) return;
  int fallen = 0;
  std::vector<Character*> standing;
  for (Character* character : characters) {
    if (character == nullptr) continue;
    if (character->IsDead()) {
      ++fallen;
    } else {
      standing.push_back(character);
    }
  }
  // The fallen still in the list are also still in the count, so they are taken off here. With 3
  // left and 2 of them fallen, 3 - 2 = 1 and the one standing is protected. With 4 left, somebody
  // is still to be spawned, and the fight goes on.
  if (CharactersCount() - fallen <= 1 && standing.size() == 1) standing.front()->SetIsGodMode(true);
}

void LocalRoom::RemoveCharacter(Character& character) {
  player.RemoveCharacter(character);
  if (character.IsLocalPlayer()) isPlayerOut = true;
  // Copied at each removal while the character can still be read; `PlayerFragsCount` falls back on
  // this copy once it is gone.
  lastPlayerFragsCount = PlayerFragsCount();
  // Ends here for a character removed twice, or removed after `Leave` has emptied the list, so the
  // count isn't lowered for it.
  if (std::erase(characters, &character) == 0) return;

  if (isFinished) return;
  // The spawner goes first, since `CharactersCount` on the next line reads its figure.
  if (autoCharactersSpawner) autoCharactersSpawner->RemoveCharacter(character);
  if (CharactersCount() <= 1) FinishGame(FindSurvivor());
  UpdateCharacters(true);
}

// Skips the dead who are still listed, and gives null when nobody else is there.
Character* LocalRoom::FindSurvivor() const {
  for (Character* character : characters) {
    if (character != nullptr && !character->IsDead()) return character;
  }
  return nullptr;
}

// `needUpdate` decides only whether a missing spawner is logged; the listeners and the HUD are
// updated either way.
void LocalRoom::UpdateCharacters(bool needUpdate) {
  if (needUpdate && !autoCharactersSpawner) {
    CustomDebug::LogError("AutoCharactersSpawner doesn't exist");
  }
  OnCharactersUpdated(*this);
  UpdateStatisticHUDElement(false);
}

// `shouldDecrement` lowers the figure shown, not the count: with 10 left the HUD says 9, and a
// later plain update shows the real count again. Does nothing without a GUI manager.
void LocalRoom::UpdateStatisticHUDElement(bool shouldDecrement) {
  if (GUIManager::InstanceIfExist() == nullptr) return;
  GetStatisticHUDElement().SetPlayersLeftCount(CharactersCount() - (shouldDecrement ? 1 : 0));
}

// For a loss that `CharactersCount` doesn't include yet. At a count of 2 the HUD shows 1, and
// everybody still listed becomes undestructable, so that the last one can't fall before the match
// ends.
void LocalRoom::DecrementPlayersLeftCount() {
  UpdateStatisticHUDElement(true);
  if (CharactersCount() != 2) return;
  for (Character* character : characters) character->GetCharacterHealth().SetIsUndestructable(true);
}

void LocalRoom::LogFinish(std::string_view finishType) const {
  LogFinish(finishType, PlayerFragsCount());
}

// The place is the number of players left at the time of the call: going out with 12 left reports
// 12. `FinishGame` passes the winner's kills, the public overload the player's.
void LocalRoom::LogFinish(std::string_view finishType, int kills) const {
  AnalyticsManager::LogEvent(AnalyticsKeys::GAME::ROYAL_FINISH,
                             {{"type_finish", std::string(finishType)},
                              {"type_stick", SavedData().GetSettingsData().GetInputTypeName()},
                              {"match_number", MatchNumber()},
                              {"place", CharactersCount()},
                              {"kills", kills},
                              {"sec_in_game", SecondsInGame()}},
                             AnalyticsManager::kGameBackends);
}

void LocalRoom::FinishGame(Character* winner) {
  // The flag is raised before anything else, so that removals during the ending return early
  // instead of finishing the match again.
  if (std::exchange(isFinished, true)) return;
  // Two may fall in the same moment and leave nobody standing.
  LogFinish(CharactersCount() == 1 ? "win" : "by_kill",
            winner != nullptr ? winner->FragsCount() : 0);
  if (winner != nullptr) {
    StopZone();
    Celebrate(*winner);
  }
  // The null test is needed: with the player's character gone as well, both pointers would be null
  // and equal, and a match without a winner would count as the player's win.
  const bool isSpectator = winner == nullptr || winner != player.GetCharacter();
  finishGameCoroutine = StartRoutine(FinishGameAfterDelay(finishGameDelay, isSpectator));
}

Routine LocalRoom::FinishGameAfterDelay(float delay, bool isSpectator) {
  // Saved before the wait, so that closing the game during the delay doesn't lose the progress.
  SaveManager::Instance().SaveData();
  co_await Seconds(delay);

  // Looked up after the delay, because the panel may open or close during it. A winning player
  // gets the result, a spectator with the panel open leaves through its own exit, and otherwise
  // the main menu comes up.
  auto& afterDeath = Hud<AfterDeathNotificationHUDElement>(HUDElementType::AfterDeath);
  if (!isSpectator) {
    ShowResultScreen();
  } else if (afterDeath.Object().IsActive()) {
    afterDeath.OnExitSpectateClick();
  } else {
    GameManager::Instance().StopGame();
    GUIManager::Instance().ShowScreenByType(ScreenType::MainMenu, false);
    GUIManager::Instance().SetIsInMenu(true);
  }
}

void LocalRoom::ShowResultScreen() {
  // `LeaveByResult` may come here during the delay; the waiting routine would then end the match a
  // second time.
  finishGameCoroutine.Stop();
  GUIManager& gui = GUIManager::Instance();
  gui.GetScreen<ResultScreen>(ScreenType::Result).Initialize();
  gui.ShowScreenByType(ScreenType::Result, true);
  // Comes last, since stopping the game brings `Leave`, which empties the list and unloads the
  // map.
  GameManager::Instance().StopGame();
}

bool LocalRoom::IsOverForPlayer() const {
  // `IsDead` covers the time between the player's fall and the removal, `isPlayerOut` the time
  // after it.
  return isFinished || isPlayerOut || (playerCharacter && playerCharacter->IsDead());
}

void LocalRoom::LeaveByResult() {
  // Fallen a moment ago: the place is settled now, as the after-death panel would have settled it.
  if (playerCharacter && playerCharacter->IsDead()) playerCharacter->SetAfterDeathState();
  ShowResultScreen();
}

void LocalRoom::Leave() {
  // The characters are about to go with the room, and none of that is a death.
  characters.clear();
  // Nobody joins in what is left of this frame.
  SetEnabled(false);
  if (autoCharactersSpawner) autoCharactersSpawner->SetEnabled(false);

  LocationManager::Instance().UnloadLocation();
  // A match left during the search or the lobby would otherwise keep the camera's mask empty.
  SetWorldDrawn(true);
  GUIManager::Instance().HideShownHUDElements();
  HideHud(HUDElementType::Statistic);
}

}  // namespace holdout
