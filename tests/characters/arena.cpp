#include "characters/arena.h"

#include "bots/brain/ai_controller.h"
#include "characters/air/character_air_controller.h"
#include "characters/air/character_air_parent_transform.h"
#include "characters/health/character_health.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "match/game_manager.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/local_player.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

Arena::Arena(Start start) {
  constexpr float kLobbyPatience = 90;
  RunFrames(2);
  GameManager& game = GameManager::Instance();
  game.StartGame(0);
  WaitUntil([&] { return game.Room()->Player().GetCharacter() != nullptr; }, kLobbyPatience);
  player = game.Room()->Player().GetCharacter();
  player->GetCharacterHealth().SetInitialHealth(100);
  LocationManager::CurrentLocation()->GetKillZoneController().SetEnabled(false);

  Make(R"({ "layer": "Ground", "components": { "BoxCollider": { "size": [200, 2, 200] } } })")
      .SetPosition(kCenter - kUp);
  const float height = start == Start::InTheAir ? 40 : 2;
  SceneObject& airParent = player->GetComponentInParent<CharacterAirParentTransform>()->Object();
  airParent.SetPosition(kCenter + kUp * height);
  if (start == Start::InTheAir) return;
  WaitForLanding();
  Wait(1);
}

void Arena::WaitForLanding() {
  ASSERT_TRUE(WaitUntil([&] { return !player->Info().InAir(); }));
}

Character& Arena::AddBot(Vec3 offset) {
  Character& bot = Instantiate(Content::Template<Character>("characters/character"),
                               player->Position() + offset, kNoRotation, player->Object().Parent());
  bot.Initialize(CharacterType::Soldier, true, Character::LocationType::Location);
  bot.GetComponent<AIController>()->SetEnabled(false);
  bot.GetCharacterAirController().SetCurrentStage(CharacterAirController::Stage::SpawnedOnLand);
  bot.GetCharacterHealth().SetInitialHealth(100);
  Wait(0.1f);
  return bot;
}

Weapon& Arena::Arm(WeaponType type) {
  const WeaponsController& catalogue = GameManager::Instance().GetWeaponsController();
  Weapon& weapon = *catalogue.CreateHandHeldWeaponByType(type, player->Object());
  weapon.FillMagazine();
  player->SetCurrentWeapon(&weapon);
  return weapon;
}

InputHandlersController& Arena::Controls() {
  return GameManager::Instance().GetInputHandlersController();
}

}  // namespace holdout
