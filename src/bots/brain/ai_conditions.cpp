#include "bots/brain/ai_conditions.h"

#include "bots/behaviours/ai_fighting_behaviour.h"
#include "bots/brain/ai_controller.h"
#include "characters/air/character_air_controller.h"
#include "characters/character.h"
#include "combat/backpack/backpack_ammo.h"
#include "combat/weapons/weapon.h"

namespace holdout {

void AIMainDataCondition::Describe(Fields<AIMainDataCondition>& fields) {
  SMLinkCondition::Describe(fields);
  AddProvider(fields, "mainData", &AIMainDataCondition::mainData);
}

bool AILandedCondition::CheckCondition(AIAgent& agent) {
  return Bot(agent).AirController().CurrentStage() == CharacterAirController::Stage::Landing;
}

bool AINoPlayerCondition::CheckCondition(AIAgent&) { return !AIController::Player(); }

void AIEscapeZoneCondition::Describe(Fields<AIEscapeZoneCondition>& fields) {
  AIMainDataCondition::Describe(fields);
  fields.Add("untilDeep", &AIEscapeZoneCondition::untilDeep);
}

bool AIEscapeZoneCondition::CheckCondition(AIAgent& agent) {
  const AIController& bot = Bot(agent);
  return untilDeep ? !bot.IsDeepInZone(agent.Position()) : !bot.IsFarFromZone(agent.Position());
}

void AIFightCondition::Describe(Fields<AIFightCondition>& fields) {
  SMLinkCondition::Describe(fields);
  AddProvider(fields, "mainInput", &AIFightCondition::mainInput);
  AddProvider(fields, "targetInput", &AIFightCondition::targetInput);
  AddProvider(fields, "aiFightState", &AIFightCondition::aiFightState);
}

bool AIFightCondition::CheckCondition(AIAgent& agent) {
  const AIController& bot = *mainInput->GetData(agent).aIController;
  const Character* target = targetInput->GetData(agent).targetCharacter;
  if (!target) return false;

  const Weapon* weapon = bot.ArmedWith();
  const IMagazineCase* magazine = weapon ? weapon->GetMagazineCase() : nullptr;
  if (!magazine) return false;
  const BackpackAmmo* reserve = bot.GetCharacter().Info().GetBackpackAmmo();
  if (magazine->CurrentAmmoAmount() <= 0 &&
      reserve->GetTotalAmmoAmount(weapon->GetWeaponType()) <= 0) {
    return false;
  }
  return !AIFightingBehaviour::LeavesBe(bot, aiFightState->GetData(agent), *target);
}

}  // namespace holdout
