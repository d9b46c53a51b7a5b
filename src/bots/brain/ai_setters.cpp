#include "bots/brain/ai_setters.h"

#include "bots/brain/ai_controller.h"
#include "bots/finders/nearest.h"
#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "engine/system/app_state.h"

namespace holdout {

namespace {

template <class T>
EntitySnapshot<T> Live() {
  return AppState<EntityContainer<T>>().Entities();
}

}  // namespace

void AIMainDataSetter::Update(AIAgent& agent, int id) {
  AIMainData data;
  data.aIController = dynamic_cast<AIController*>(&agent);
  Store(agent, id, data);
}

void AITargetSetter::Update(AIAgent& agent, int id) {
  AITargetData data;
  data.targetCharacter = FindTargetCharacter(agent);
  Store(agent, id, data);
}

Character* AITargetSetter::FindTargetCharacter(const AIAgent& agent) {
  return Nearest(Live<Character>(), agent.Position(), kAnyDistance, [&](const Character& other) {
    return &other.Object() != &agent.Object() && !other.IsDead();
  });
}

void AILootingSetter::Update(AIAgent& agent, int id) {
  AILootingInput data;
  data.lootCrates = Live<LootCrate>();
  data.loot = Live<Loot>();
  Store(agent, id, std::move(data));
}

}  // namespace holdout
