#include "bots/behaviours/ai_errand_behaviours.h"

#include "bots/brain/ai_controller.h"
#include "bots/brain/ai_fight_rules.h"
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
  const AIFightRules rules(bot);
  if (rules.FightsWith() || !rules.MayDraw()) return;
  bot.GetCharacter().Info().GetBackpackWeapon()->SelectAnotherAvailableWeapon();
}

void AIAttackPlayerBehaviour::Tick(AIAgent& agent, float) {
  if (const Character* player = AIController::Player()) {
    Bot(agent).Motion().MoveTo(player->Position());
  }
}

void AIEscapeZoneBehaviour::Tick(AIAgent& agent, float) {
  const AIController& bot = Bot(agent);
  // The centre can stand where no path leads, a fenced yard or a patch that the mesh does not
  // join: as near to it as the ground allows still leaves the edge behind.
  if (const KillZoneStage* stage = bot.ZoneStage()) bot.Motion().MoveNear(stage->CurrentPosition());
}

}  // namespace holdout
