/*
 * Drops the player's character from the air and lets the bots follow on timers. `SpawnCharacters`
 * creates the player at once and one timer per bot; `OnUpdate` drives the timers until the match
 * is finished, and each one that fires has `SpawnTimedBot` choose a point and call
 * `SpawnCharacter`.
 */
#include "match/room/local_room.h"

#include <algorithm>

#include "characters/air/character_air_controller.h"
#include "characters/character.h"
#include "characters/widgets/match_hud.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "gui/map/mini_map_hud_element.h"
#include "match/location/location.h"
#include "match/location/spawn_points.h"
#include "match/room/auto_characters_spawner.h"
#include "progression/save/save_manager.h"

namespace holdout {

CharacterType LocalRoom::RandomBotType() {
  return static_cast<CharacterType>(Random::Range(static_cast<int>(CharacterType::Crimsonjack),
                                                  static_cast<int>(CharacterType::Shark)));
}

int LocalRoom::MaxAICharactersCount() const {
  if (!autoCharactersSpawner) return 0;
  // One place is kept for the player: limits of 20 and 50 give 20 bots, while 20 and 10 give 9.
  return std::min(autoCharactersSpawner->MaxAICharactersCount(),
                  autoCharactersSpawner->MaxCharactersCount() - 1);
}

int LocalRoom::PendingAICount() const {
  // Counts running timers rather than the list's size, since one that has fired stays listed until
  // `OnUpdate` erases it.
  return static_cast<int>(std::ranges::count_if(aiSpawnTimers, &Timer::IsRunning));
}

Character& LocalRoom::SpawnCharacter(CharacterType characterType, bool isAI, Vec3 position,
                                     IMiniMapHandler* mapHandler,
                                     CharacterLocationType locationType, bool additionalSpawn) {
  Character& character = Instantiate(*characterPrefab, position, kNoRotation, charactersRoot);
  character.Initialize(characterType, isAI, locationType);
  if (additionalSpawn) {
    character.ApplyAdditionalSpawnSettings();
  } else {
    character.ApplyNormalSequense();
  }
  if (!isAI && mapHandler != nullptr)
    Hud<MiniMapHUDElement>(HUDElementType::MiniMap).Initialize(*mapHandler);
  if (locationType == CharacterLocationType::Air) {
    // The character's own motion is off before the flight takes over its movement.
    character.EnableMotion(false);
    character.GetCharacterAirController().RunFlight(&GetTransformFollower());
  }
  return character;
}

void LocalRoom::SpawnCharacters(Location& location, Vec3 normalizePosition, Vec3 heightOffset) {
  const CharacterType type = SaveManager::Instance().GetData().GetPlayerData().SelectedCharacter();
  SpawnCharacter(type, false, location.GetPosition(normalizePosition) + heightOffset, &location,
                 CharacterLocationType::Air, false);

  const Vec3 extents = location.NavigableExtentsMarker().LocalScale();
  startBotsCountNearPlayer = Random::Range(0, aiSpawnNearPlayerMaxCount + 1);
  aiSpawnTimers.clear();
  for (int index = 0; index < MaxAICharactersCount(); ++index) {
    const RangeTimer& delay =
        index < startBotsCountNearPlayer ? spawnAINearPlayerDelay : spawnAIDelay;
    Timer& timer = *aiSpawnTimers.emplace_back(std::make_unique<Timer>(delay));
    timer.Activate([this, extents, heightOffset] { SpawnTimedBot(extents, heightOffset); });
  }
}

void LocalRoom::OnUpdate() {
  if (isFinished) return;
  // Bots are spawned from inside this loop, so nothing they set off may add to or clear
  // `aiSpawnTimers`. Spent timers are erased only after it.
  for (const std::unique_ptr<Timer>& timer : aiSpawnTimers) timer->CustomUpdate(Time::Delta());
  std::erase_if(aiSpawnTimers, std::not_fn(&Timer::IsRunning));
}

void LocalRoom::SpawnTimedBot(Vec3 extents, Vec3 heightOffset) {
  Vec3 point = RandomPointIn(extents) + heightOffset;
  const Character* human = player.GetCharacter();
  // Goes by the order in which the timers fire, not by their index: with 2 bots due near the
  // player, the first two to fire take those points. If the player's character is gone, the bot
  // keeps its random point and still uses up its turn.
  if (currentAICount < startBotsCountNearPlayer && human != nullptr) point = PointNear(*human);
  ++currentAICount;
  SpawnCharacter(RandomBotType(), true, point, nullptr, CharacterLocationType::Air, false);
}

Vec3 LocalRoom::PointNear(const Character& character) const {
  // The circle's second axis becomes z. With the defaults a bot starts up to 7 units aside and 2
  // above or below, before the fixed offset.
  const Vec2 aside = Random::InsideUnitCircle() * aiSpawnNearPlayerOnStartDistance;
  const float above = Random::Range(-aiSpawnNearPlayerYDeviation, aiSpawnNearPlayerYDeviation);
  return character.Position() + Vec3{aside.x, above, aside.y} + aiSpawnNearPlayerOffset;
}

}  // namespace holdout
