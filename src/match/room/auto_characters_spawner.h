#pragma once

#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "core/timing/timer.h"

namespace holdout {

class Character;
class LocalRoom;

/// Counts the players left, and brings in fresh bots out of sight so that the island stays busy.
class AutoCharactersSpawner final : public BaseBehaviour {
 public:
  static void Describe(Fields<AutoCharactersSpawner>& fields);

  void Initialize(LocalRoom& room);

  /// The most bots alive at once.
  int MaxAICharactersCount() const { return maxAICharactersCount; }
  /// The players that a match starts with.
  int MaxCharactersCount() const { return maxCharactersCount; }
  /// Before the lobby shows.
  void SetLimits(int botsAtOnce, int players) {
    maxAICharactersCount = botsAtOnce;
    maxCharactersCount = players;
  }
  /// Players left.
  int CharactersCount() const { return charactersCount; }
  void SetCharactersCount(int value) { charactersCount = value; }

  void RemoveCharacter(Character& character);
  void TrySpawnAICharacter();
  /// Just off the screen round `mainCharacter`, or on the zone's edge; with null, always the edge.
  Vec3 GetSpawnedPostion(Character* mainCharacter) const;
  /// Notes how much ground the camera shows. Only the first call counts.
  void CalculateCharacterScreenBounds();

 private:
  /// From the middle of the screen to its corners, along the world's x and z.
  struct ScreenCorners {
    Vec2 bottomLeft;
    Vec2 bottomRight;
    Vec2 topLeft;
    Vec2 topRight;
  };

  void OnUpdate() override;

  bool IsEveryoneSpawned() const;
  void Respawn();
  Character* PickMainCharacter() const;
  Vec3 PointOffScreen(Vec3 center, float reach) const;

  int maxAICharactersCount = 20;
  int maxCharactersCount = 50;
  RangeTimer delayBeforeNextAISpawn;
  // How far out a bot appears, where 1 is the screen's edge.
  float minSpawnDistance = 1.3f;
  float maxSpawnDistance = 1.5f;

  Ref<LocalRoom> currentRoom;
  std::optional<Timer> aiSpawnTimer;
  std::optional<ScreenCorners> worldPointsFromScreen;
  int charactersCount = 0;
};

}  // namespace holdout
