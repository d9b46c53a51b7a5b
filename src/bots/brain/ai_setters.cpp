/*
 * Fills the data blocks that the scheme keeps for each bot: its controller, its enemy, and the
 * loot and crates in play. Each update builds a new block and stores it under the given id. Only
 * the target setter reads its previous block first, because the choice of enemy depends on the
 * last one.
 */
#include "bots/brain/ai_setters.h"

#include "bots/brain/ai_controller.h"
#include "bots/finders/nearest.h"
#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "engine/system/app_state.h"

namespace holdout {

namespace {

/// An enemy is kept while it is no further away than this many times the nearest, and so many
/// units more.
constexpr float kKeptFarther = 1.25f;
constexpr float kKeptBeyond = 1;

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
  // The block under this id must already be an AITargetData: a cast to a reference throws on any
  // other type.
  const auto& was = dynamic_cast<const AITargetData&>(*agent.GetData(id));
  AITargetData data;
  data.targetCharacter = FindTargetCharacter(agent, was.targetCharacter);
  Store(agent, id, data);
}

Character* AITargetSetter::FindTargetCharacter(const AIAgent& agent, Character* kept) {
  const auto isEnemy = [&](const Character& other) {
    return &other.Object() != &agent.Object() && !other.IsDead();
  };
  Character* nearest = Nearest(Live<Character>(), agent.Position(), kAnyDistance, isEnemy);
  // The kept enemy may have died since the last update, so it has to pass the same test as the
  // candidates.
  if (!nearest || !kept || kept == nearest || !isEnemy(*kept)) return nearest;
  const float nearestDistance = Distance(nearest->Position(), agent.Position());
  // With the nearest at 10 units, the kept enemy stays up to 10 * 1.25 + 1 = 13.5. The added unit
  // still leaves some slack when the nearest is almost touching the bot.
  const bool isKept =
      Distance(kept->Position(), agent.Position()) <= nearestDistance * kKeptFarther + kKeptBeyond;
  return isKept ? kept : nearest;
}

void AILootingSetter::Update(AIAgent& agent, int id) {
  AILootingInput data;
  data.lootCrates = Live<LootCrate>();
  data.loot = Live<Loot>();
  Store(agent, id, std::move(data));
}

}  // namespace holdout
