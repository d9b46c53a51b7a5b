/*
 * Creates bots and sets up their handlers in two ways: at once on the ground, or after the jump
 * for those that board the plane. Boarded bots wait in a second list, which Tend empties as they
 * leave the plane.
 */
#include "bots/tactics/tactics_spawner.h"

#include "bots/finders/ai_target_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/ai_health_watcher.h"
#include "characters/air/character_air_controller.h"
#include "engine/content/content.h"
#include "match/game_manager.h"
#include "match/room/local_room.h"

namespace holdout {

AiHandler& TacticsSpawner::Spawn(Vec3 position) {
  AiHandler& handler = Create(position, Character::LocationType::Location);
  // Comes before the set-up, so that the handler starts with a bot already past its jump.
  handler.GetCharacter().GetCharacterAirController().SetCurrentStage(
      CharacterAirController::Stage::SpawnedOnLand);
  SetUp(handler);
  return handler;
}

Character& TacticsSpawner::Board() {
  AiHandler& handler = Create(kZero, Character::LocationType::Plane);
  // Set-up is put off here; until Tend sees the bot off the plane, its handler stays
  // uninitialised.
  aboard.emplace_back(handler);
  return handler.GetCharacter();
}

AiHandler& TacticsSpawner::Create(Vec3 position, Character::LocationType where) {
  LocalRoom& room = *Ref(GameManager::Instance().Room());
  Character& bot = Instantiate(Content::Template<Character>("bots/tactician"), position,
                               kNoRotation, &room.CharactersRoot());
  bot.Initialize(LocalRoom::RandomBotType(), true, where);
  AiHandler& handler = *Ref(bot.GetComponent<AiHandler>());
  // Taking the handler down on death is what leaves it disabled and stops the bot from acting
  // further.
  bot.OnDeadStateChanged.Subscribe(&handler, [&handler](Character&, bool isDead) {
    if (isDead) handler.Die();
  });
  bots.emplace_back(handler);
  return handler;
}

void TacticsSpawner::Tend() {
  // Its navigation agent comes with the jump.
  std::erase_if(aboard, [](const Ref<AiHandler>& handler) {
    if (handler && handler->GetCharacter().GetLocation() == Character::LocationType::Plane) {
      return false;
    }
    // A bot that vanished before its jump is dropped from the list without being set up.
    if (handler) SetUp(*handler);
    return true;
  });
}

void TacticsSpawner::SetUp(AiHandler& handler) {
  Character& bot = handler.GetCharacter();
  // The handler comes first, as the health watcher is then reached through it.
  handler.Initialize();
  handler.Tactic<AiHealthWatcher>().Initialize(*bot.Info().GetBackpackSupply());
  Ref(bot.GetComponent<AiTargetFinder>())->Initialize();
}

}  // namespace holdout
