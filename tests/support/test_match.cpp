/*
 * Takes the real game into a match by calling its managers directly, then offers ways to add, move
 * and kill characters. Entering runs in a fixed order: menu hidden, island loaded, lobby shown,
 * match started, and only then the player's character fetched. The helpers that change characters
 * run a few frames before they return, so the game has taken the change in. The last two functions
 * reach a match by clicks instead.
 */
#include "support/test_match.h"

#include "bots/brain/ai_controller.h"
#include "characters/air/character_air_controller.h"
#include "characters/air/character_air_parent_transform.h"
#include "characters/health/character_health.h"
#include "gui/framework/gui_manager.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

TestMatch::TestMatch(MatchOptions match, DriverOptions options) : TestGame(std::move(options)) {
  RunFrames(2);
  Enter(match);
}

void TestMatch::Enter(MatchOptions match) {
  GUIManager::Instance().HideScreenByType(ScreenType::MainMenu);
  GameManager::Instance().StartGame(0);
  if (!WaitUntil([] { return !LocationManager::Instance().IsBusy(); })) {
    throw DriverError("The island did not load");
  }
  Room().ShowLobby();
  const Bounds map = Map().MapBounds();
  const Vec3 onMap = match.dropPoint - map.Min();
  // The room takes the drop as a fraction of the map: on one from -100 to 100, a drop point at x =
  // 50 gives 150 / 200 = 0.75.
  Room().StartGame({onMap.x / map.size.x, 0, onMap.z / map.size.z});
  player = Room().Player().GetCharacter();

  // Switched off only now, since the room had to start the match and provide the player first.
  if (!match.live) {
    Room().SetEnabled(false);
    Room().GetAutoCharactersSpawner()->SetEnabled(false);
    Zone().SetEnabled(false);
  }
  if (!match.landed) return;

  constexpr float kLastStretch = 1.9f;  // Long enough for the camera to reach its ground view.
  // The object above the character is moved, not the character itself, so the fighter is carried
  // along and skips most of the drop.
  SceneObject& glide = player->GetComponentInParent<CharacterAirParentTransform>()->Object();
  glide.SetPosition(Flat(match.dropPoint) + kUp * kLastStretch);
  WaitForLanding();
  // Sets the fighter on the drop point itself, wherever the last stretch ended.
  Teleport(*player, Flat(match.dropPoint));
}

void TestMatch::WaitForLanding() {
  if (!WaitUntil([&] { return !player->Info().InAir(); })) throw DriverError("No landing");
}

LocalRoom& TestMatch::Room() { return *Ref(GameManager::Instance().Room()); }

Location& TestMatch::Map() { return *Ref(LocationManager::CurrentLocation()); }

KillZoneController& TestMatch::Zone() { return *Map().GetKillZoneController(); }

Character& TestMatch::AddBot(Vec3 position, bool thinks, CharacterType type) {
  Character& bot = Instantiate(Content::Template<Character>("characters/character"), position,
                               kNoRotation, &Room().CharactersRoot());
  bot.Initialize(type, true, Character::LocationType::Location);
  bot.GetComponent<AIController>()->SetEnabled(thinks);
  // Skips the drop: the bot counts as landed from the start.
  bot.GetCharacterAirController().SetCurrentStage(CharacterAirController::Stage::SpawnedOnLand);
  RunFrames(3);
  return bot;
}

void TestMatch::Teleport(Character& character, Vec3 position) {
  TransformFollower& camera = Room().GetTransformFollower();
  if (camera.TransformToTrack() == &character.Object()) {
    // Moves the camera by the same step, so its view of the character is unchanged. This must come
    // before the character moves, as the step is measured from its old position: from x = 2 to x =
    // 10, the camera goes 8 along.
    camera.Object().SetPosition(camera.Position() + position - character.Position());
  }
  character.ResetPosition(position);
  character.WarpLocomotion();
  RunFrames(2);
}

void TestMatch::Kill(Character& victim, Character* killer) {
  constexpr float kOverkill = 10000;
  victim.GetCharacterHealth().Hit(kOverkill, killer);
  RunFrames(2);
}

// Each click waits until its screen is there.
void DropIn(TestGame& game) {
  game.Until("MainMenuScreen");
  game.Click("Play");
  game.Until("LobbyScreen");
  game.RunFrames(2);
  game.Click("Map");
  game.Until("Character");
}

void PlayAShortMatch(TestGame& game) {
  DropIn(game);
  // `Room` is static and asks the game manager, so it works here without a `TestMatch`. The hit
  // names no killer.
  Ref(TestMatch::Room().Player().GetCharacter())->GetCharacterHealth().Hit(1000, nullptr);
  game.Until("AfterDeathNotificationHUDElement");
  game.Wait(0.5f);
  game.Click("Continue");
  game.Wait(1);
  game.Click("Claim");
  game.Until("MainMenuScreen");
  game.Wait(1);
}

}  // namespace holdout
