#include "bots/behaviours/ai_errand_behaviours.h"

#include "bots/brain/ai_controller.h"
#include "bots/motion/ai_motion.h"
#include "characters/character.h"
#include "combat/backpack/backpack_weapon.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

void AIMainDataBehaviour::Describe(Fields<AIMainDataBehaviour>& fields) {
  AddProvider(fields, "mainData", &AIMainDataBehaviour::mainData);
}

void AIWeaponManagmentBehaviour::Tick(AIAgent& agent, float) {
  const AIController& bot = Bot(agent);
  if (bot.ArmedWith()) return;
  bot.GetCharacter().Info().GetBackpackWeapon()->SelectAnotherAvailableWeapon();
}

void AIAttackPlayerBehaviour::Tick(AIAgent& agent, float) {
  if (const Character* player = AIController::Player()) {
    Bot(agent).Motion().MoveTo(player->Position());
  }
}

void AIEscapeZoneBehaviour::Tick(AIAgent& agent, float) {
  const AIController& bot = Bot(agent);
  if (const KillZoneStage* stage = bot.ZoneStage()) bot.Motion().MoveTo(stage->CurrentPosition());
}

}  // namespace holdout
