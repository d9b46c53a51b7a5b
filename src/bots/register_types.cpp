/*
 * Enters the bot types in the registry with one call, from the scheme's pieces and the agents
 * through behaviours and finders to tactics and waiters. Records that live in blackboard slots go
 * through two helpers, which list each record together with the provider template wrapped round
 * it, so that the two cannot be listed apart.
 */
#include "bots/register_types.h"

#include "bots/behaviours/ai_fight_settings.h"
#include "bots/behaviours/ai_fighting_behaviour.h"
#include "bots/behaviours/ai_fly_behaviour.h"
#include "bots/behaviours/ai_looting_behaviour.h"
#include "bots/brain/ai_conditions.h"
#include "bots/brain/ai_controller.h"
#include "bots/brain/ai_director.h"
#include "bots/brain/ai_setters.h"
#include "bots/brain/ai_spawn_settings.h"
#include "bots/finders/ai_destroyable_obstacle_finder.h"
#include "bots/finders/ai_house_loot_finder.h"
#include "bots/finders/ai_loot_crate_finder.h"
#include "bots/finders/ai_loot_finders.h"
#include "bots/finders/ai_place_finders.h"
#include "bots/finders/ai_player_finder.h"
#include "bots/finders/ai_sound_indicator.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/motion/ai_motion.h"
#include "bots/scheme/sm_scheme.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/ai_health_watcher.h"
#include "bots/tactics/antistuck.h"
#include "bots/tactics/awading.h"
#include "bots/tactics/escaper.h"
#include "bots/tactics/fighter.h"
#include "bots/tactics/house_camping.h"
#include "bots/tactics/player_follower.h"
#include "bots/tactics/random_target_follower.h"
#include "bots/tactics/standing_shooters.h"
#include "bots/tactics/zone_checker.h"
#include "bots/waiters/waiters.h"

namespace holdout {

namespace {

// Both packs expand in one call: for records A and B the registry is given A, B, AIDataInput<A>,
// AIDataInput<B>.
template <class... Record>
void AddInputs(TypeRegistry& types) {
  types.Add<Record..., AIDataInput<Record>...>();
}

// The same expansion with AIDataState, for records that are written through the provider itself
// and need no setter.
template <class... Record>
void AddStates(TypeRegistry& types) {
  types.Add<Record..., AIDataState<Record>...>();
}

}  // namespace

void RegisterBotsTypes(TypeRegistry& types) {
  types.Add<SMScheme, SMState, SMGroup, SMSequence, SMSequenceElement>();
  types.Add<AIAgent, AIController, AIDirector, AiMotion, AIFightSettings, AISpawnSettings>();
  // An input is worked out afresh by its setter, at most once a tick, while a state keeps what was
  // last stored. A new record goes in this list or the next according to which of the two it
  // needs.
  AddInputs<AIMainData, AITargetData, AILootingInput>(types);
  AddStates<AIFightingState, AIFlyBehaviourData, AILootingState>(types);
  types.Add<AIMainDataSetter, AITargetSetter, AILootingSetter>();
  types.Add<AILandedCondition, AINoPlayerCondition, AIEscapeZoneCondition, AIFightCondition>();
  types.Add<AIFlyBehaviour, AILootingBehaviour, AIFightingBehaviour, AIWeaponManagmentBehaviour,
            AIAttackPlayerBehaviour, AIEscapeZoneBehaviour, AILootingBoxesBehaviour>();
  types.Add<AILootingCratesBehaviour, AILootingLootBehaviour>();

  types.Add<AiTargetFinder, AiPlayerFinder, AiHouseFinder, AiBushFinder, AiAirdropFinder,
            AiSoundIndicator, AiDestroyableObstacleFinder>();
  types.Add<AiLootFinder, AiAmmoLootFinder, AiWeaponLootFinder, AiRareLootFinder, AiLootCrateFinder,
            AiHouseLootFinder>();
  types.Add<AiHandler, Antistuck, Tactics, CustomTargetFollower, PlayerFollower, Awading,
            AiSoundShooter, ObstacleDestroyer, Fighter, Escaper, AiHealthWatcher, ZoneChecker,
            RandomTargetFollower, HouseCamping>();
  types.Add<Waiter, ActionWaiter, ShootWaiter, LootCrateWaiter, BushWaiter, WindowStay>();
}

}  // namespace holdout
