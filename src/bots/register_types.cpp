#include "bots/register_types.h"

#include "bots/behaviours/ai_fight_settings.h"
#include "bots/behaviours/ai_fighting_behaviour.h"
#include "bots/behaviours/ai_fly_behaviour.h"
#include "bots/behaviours/ai_looting_behaviour.h"
#include "bots/brain/ai_conditions.h"
#include "bots/brain/ai_controller.h"
#include "bots/brain/ai_director.h"
#include "bots/brain/ai_setters.h"
#include "bots/motion/ai_motion.h"
#include "bots/scheme/sm_scheme.h"

namespace holdout {

namespace {

template <class... Record>
void AddInputs(TypeRegistry& types) {
  types.Add<Record..., AIDataInput<Record>...>();
}

template <class... Record>
void AddStates(TypeRegistry& types) {
  types.Add<Record..., AIDataState<Record>...>();
}

}  // namespace

void RegisterBotsTypes(TypeRegistry& types) {
  types.Add<SMScheme, SMState, SMGroup, SMSequence, SMSequenceElement>();
  types.Add<AIAgent, AIController, AIDirector, AiMotion, AIFightSettings>();
  AddInputs<AIMainData, AITargetData, AILootingInput>(types);
  AddStates<AIFightingState, AIFlyBehaviourData, AILootingState>(types);
  types.Add<AIMainDataSetter, AITargetSetter, AILootingSetter>();
  types.Add<AILandedCondition, AINoPlayerCondition, AIEscapeZoneCondition, AIFightCondition>();
  types.Add<AIFlyBehaviour, AILootingBehaviour, AIFightingBehaviour, AIWeaponManagmentBehaviour,
            AIAttackPlayerBehaviour, AIEscapeZoneBehaviour>();
}

}  // namespace holdout
