/*
 * Answers the yes-or-no questions on a scheme's links from the bot's brain, the player and the
 * fight rules. Each check reads the present state afresh, and the fight check alone may also write
 * back what the rules changed.
 */
#include "bots/brain/ai_conditions.h"

#include "bots/brain/ai_controller.h"
#include "bots/brain/ai_fight_rules.h"
#include "characters/air/character_air_controller.h"

namespace holdout {

void AIMainDataCondition::Describe(Fields<AIMainDataCondition>& fields) {
  SMLinkCondition::Describe(fields);
  AddProvider(fields, "mainData", &AIMainDataCondition::mainData);
}

bool AILandedCondition::CheckCondition(AIAgent& agent) {
  return Bot(agent).AirController().CurrentStage() == CharacterAirController::Stage::Landing;
}

void AINoPlayerCondition::Describe(Fields<AINoPlayerCondition>& fields) {
  // Adds `mainData`, which `Bot` dereferences.
  AIMainDataCondition::Describe(fields);
  fields.Add("orSwimming", &AINoPlayerCondition::orSwimming);
}

bool AINoPlayerCondition::CheckCondition(AIAgent&) {
  const Character* player = AIController::Player();
  // The null test must come first, since the rules are handed the player dereferenced.
  return !player || (orSwimming && !AIFightRules::MayGoAfter(*player));
}

void AIEscapeZoneCondition::Describe(Fields<AIEscapeZoneCondition>& fields) {
  AIMainDataCondition::Describe(fields);
  fields.Add("untilDeep", &AIEscapeZoneCondition::untilDeep);
}

bool AIEscapeZoneCondition::CheckCondition(AIAgent& agent) {
  const AIController& bot = Bot(agent);
  // With `untilDeep` the answer stays true further in: up to 4 units past the ordinary line, less
  // near the middle. With no zone stage both lines coincide.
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
  const AIFightingState& was = aiFightState->GetData(agent);
  AIFightingState state = was;
  const AIFightRules rules(bot);
  const bool fights =
      rules.Fights(state, rules.Opponent(state, targetInput->GetData(agent).targetCharacter));
  // The rules worked on a copy, so a check that changes nothing stores nothing.
  if (!(state == was)) aiFightState->SetData(agent, state);
  return fights;
}

}  // namespace holdout
