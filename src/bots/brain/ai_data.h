#pragma once

// What the bots' scheme keeps about each bot.

#include <memory>

#include "bots/scheme/ai_data_provider.h"
#include "core/entities/entity_container.h"

namespace holdout {

class AIController;
class Character;
class Loot;
class LootCrate;

struct AIMainData final : IAIData {
  Ref<AIController> aIController;

  bool operator==(const AIMainData&) const = default;
};

struct AITargetData final : IAIData {
  Ref<Character> targetCharacter;

  bool operator==(const AITargetData&) const = default;
};

struct AILootingInput final : IAIData {
  EntitySnapshot<LootCrate> lootCrates;
  EntitySnapshot<Loot> loot;

  bool operator==(const AILootingInput&) const = default;
};

struct AIFightingState final : IAIData {
  Ref<Character> enemyTarget;
  float nextShoot = 0;             ///< Game time.
  Vec3 currentAwadePoint = kZero;  ///< Where it is dodging to.
  bool needToResetAwadePoint = false;
  bool firstShot = false;       ///< The next shot is the first at this enemy.
  bool needShootDelay = false;  ///< It has yet to take aim at this enemy.
  /// A chase that has brought the bot itself no nearer for a while is given up, and for a while
  /// it chases no one: round a pillar, the two ways round take turns at being the shorter, and
  /// from the pond, one enemy after another ran off faster than it swam.
  bool isChasing = false;
  Ref<Character> chased;    ///< Whom the rest are of; ashore, a chase goes on after a nearer enemy.
  float chaseGainTime = 0;  ///< Game time, when the chase last brought it nearer.
  float chaseDistance = 0;  ///< Straight, then.
  Vec3 chasedFrom = kZero;  ///< Where it stood then.
  Vec3 chasedTo = kZero;    ///< Where the enemy stood then.
  float chaseWay = 0;       ///< Along its path, then.
  float givenUpUntil = 0;   ///< Game time.

  bool operator==(const AIFightingState&) const = default;
};

struct AIFlyBehaviourData final : IAIData {
  static void Describe(Fields<AIFlyBehaviourData>& fields) {
    fields.Add("landingPosition", &AIFlyBehaviourData::landingPosition);
    fields.Add("flightDirection", &AIFlyBehaviourData::flightDirection);
  }

  Vec3 landingPosition = kZero;  ///< Zero until one is chosen.
  Vec3 flightDirection = kZero;  ///< Until the glider opens.

  bool operator==(const AIFlyBehaviourData&) const = default;
};

struct AILootingState final : IAIData {
  Ref<LootCrate> targetLootCrate;
  Ref<Loot> targetLoot;
  Vec3 currentExploringPosition = kZero;  ///< Zero for none.

  bool operator==(const AILootingState&) const = default;
};

using AIMainInput = std::shared_ptr<AIDataInput<AIMainData>>;
using AITargetInput = std::shared_ptr<AIDataInput<AITargetData>>;

}  // namespace holdout
