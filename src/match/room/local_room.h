#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "characters/character_location_type.h"
#include "characters/character_type.h"
#include "core/behaviour/base_behaviour.h"
#include "core/timing/timer.h"
#include "match/room/local_player.h"

namespace holdout {

class AutoCharactersSpawner;
class Character;
class IMiniMapHandler;
class Location;
class StatisticHUDElement;
class TransformFollower;

/// One match, from the search for players to the result screen.
///
/// Defined in local_room.cpp (the course of the match), local_room_spawning.cpp (the drop) and
/// local_room_overlay.cpp (the debug buttons).
class LocalRoom final : public BaseBehaviour {
 public:
  static void Describe(Fields<LocalRoom>& fields);

  /// Any fighter that a bot may be.
  static CharacterType RandomBotType();

  Event<LocalRoom&> OnCharactersUpdated;

  // The course of a match

  void Initialize(int locationIdx);
  void SearchGame();
  void ShowLobby();
  /// The drop point's x and z run from 0 to 1 across the map. Waits for the map, if need be.
  void StartGame(Vec3 normalizePosition);
  /// Once; null when nobody is left standing.
  void FinishGame(Character* winner);
  /// Also stops the game.
  void ShowResultScreen();
  /// For `GameManager::StopGame`.
  void Leave();
  bool IsFinished() const { return isFinished; }
  /// Once the player has fallen, or nobody is left to fight: leaving then forfeits nothing.
  bool IsOverForPlayer() const;
  /// Leaves such a match by way of its result, which has the place's chest.
  void LeaveByResult();
  /// Reports to analytics that the player is out of this match: "from_menu" or "close_app".
  void LogFinish(std::string_view finishType) const;

  // Who is in it

  LocalPlayer& Player() { return player; }
  const LocalPlayer& Player() const { return player; }
  /// The live ones, in the order they joined. Copy the list before a loop that may kill or spawn.
  const std::vector<Ref<Character>>& Characters() const { return characters; }
  /// Players left, counting those who have not been spawned yet.
  int CharactersCount() const;
  /// The player's kills; once the character is gone, the last count.
  int PlayerFragsCount() const;
  void AddCharacter(Character& character);
  void RemoveCharacter(Character& character);
  void UpdateCharacters(bool needUpdate);
  void UpdateStatisticHUDElement(bool shouldDecrement);
  void DecrementPlayersLeftCount();

  // Spawning

  /// How many bots are dropped at the start.
  int MaxAICharactersCount() const;
  /// How many of them are still to come.
  int PendingAICount() const;
  void SpawnCharacters(Location& location, Vec3 normalizePosition, Vec3 heightOffset);
  Character& SpawnCharacter(CharacterType characterType, bool isAI, Vec3 position,
                            IMiniMapHandler* mapHandler, CharacterLocationType locationType,
                            bool additionalSpawn);

  SceneObject& CharactersRoot() const { return *charactersRoot; }
  AutoCharactersSpawner* GetAutoCharactersSpawner() const { return autoCharactersSpawner; }
  StatisticHUDElement& GetStatisticHUDElement() const;
  TransformFollower& GetTransformFollower() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  Routine StartOnLiveLocation(Vec3 normalizePosition);
  Routine FinishGameAfterDelay(float delay, bool isSpectator);
  Character* FindSurvivor() const;
  void ProtectLastStanding(Character& fallen, bool isDead);
  void LogFinish(std::string_view finishType, int kills) const;

  void SpawnTimedBot(Vec3 extents, Vec3 heightOffset);
  Vec3 PointNear(const Character& character) const;

  void DrawDebugGUI();

  float finishGameDelay = 5;  ///< Seconds from the last death to the result.
  Ref<SceneObject> charactersRoot;
  Ref<Character> characterPrefab;
  float spawnCharactersHeight = 40;
  RangeTimer spawnAIDelay;
  RangeTimer spawnAINearPlayerDelay;
  int aiSpawnNearPlayerMaxCount = 3;
  float aiSpawnNearPlayerOnStartDistance = 7;
  Vec3 aiSpawnNearPlayerOffset = kZero;
  float aiSpawnNearPlayerYDeviation = 2;

  LocalPlayer player;
  std::vector<Ref<Character>> characters;
  Ref<AutoCharactersSpawner> autoCharactersSpawner;
  RoutineHandle finishGameCoroutine;
  std::vector<std::unique_ptr<Timer>> aiSpawnTimers;
  int currentAICount = 0;
  int startBotsCountNearPlayer = 0;
  Ref<Character> playerCharacter;  ///< Outlasts the player's death, for its kills.
  int lastPlayerFragsCount = 0;
  bool isFinished = false;
  bool isPlayerOut = false;

  bool isUIHided = false;
  bool isWeaponUIHided = false;
  bool isSticksHided = false;
};

}  // namespace holdout
