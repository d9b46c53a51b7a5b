/*
 * Builds the bare test ground, brings the player down onto it unless the test wants it in the air,
 * and then supplies bots, weapons and the input controller on request.
 */
#include "characters/arena.h"

#include "characters/air/character_air_parent_transform.h"
#include "characters/health/character_health.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapons_controller.h"
#include "match/game_manager.h"

namespace holdout {

// Asks for a match in which the player has not landed, because the air parent moved below must
// still exist.
Arena::Arena(Start start) : TestMatch({.landed = false}) {
  player->GetCharacterHealth().SetInitialHealth(100);
  // The box is 2 high and its centre lies 1 below kCenter, so its top is at height 0.
  Make(R"({ "layer": "Ground", "components": { "BoxCollider": { "size": [200, 2, 200] } } })")
      .SetPosition(kCenter - kUp);
  // A start on the ground is still a short fall from 2, so the ordinary landing runs.
  const float height = start == Start::InTheAir ? 40 : 2;
  SceneObject& airParent = player->GetComponentInParent<CharacterAirParentTransform>()->Object();
  airParent.SetPosition(kCenter + kUp * height);
  if (start == Start::InTheAir) return;
  WaitForLanding();
  Wait(1);
}

Character& Arena::AddBot(Vec3 offset, CharacterType type) {
  Character& bot = TestMatch::AddBot(player->Position() + offset, false, type);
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
