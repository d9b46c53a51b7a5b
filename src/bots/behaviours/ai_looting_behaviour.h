#pragma once

#include <optional>

#include "bots/behaviours/ai_errand_behaviours.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

/// Walks to the nearest loot, failing that to the nearest crate, and failing that explores.
class AILootingBehaviour final : public AIMainDataBehaviour {
 public:
  static void Describe(Fields<AILootingBehaviour>& fields);

  void Init(AIAgent& agent) override;
  void Tick(AIAgent& agent, float deltaTime) override;

  static Loot* FindLoot(const AIController& bot, float maxRange, const EntitySnapshot<Loot>& loot);
  static LootCrate* FindLootCrate(const AIController& bot, float maxRange,
                                  const EntitySnapshot<LootCrate>& crates);
  /// Where to stand to open a crate: on the bot's side, if there is ground there.
  static Vec3 GetLootBoxHittingPosition(const AIController& bot, const SceneObject& target);
  /// Whether a shot from the bot would get there; the looting itself never asks.
  static bool IsPointVisible(const AIController& bot, Vec3 point);
  /// Walks on to `point`, or once it is spent, to a new one on dry ground in the circle that the
  /// zone narrows to.
  static void Explore(const AIController& bot, Vec3& point);
  /// A point on dry ground somewhere in the circle, on the map, if the draw comes upon one.
  static std::optional<Vec3> DrawExplorationPoint(KillZoneStage::Circle within);

 private:
  // Each is false when there is nothing that the bot can get to.
  bool HeadForLoot(AIController& bot, Ref<Loot>& target) const;
  bool HeadForCrate(AIController& bot, Ref<LootCrate>& target) const;

  std::shared_ptr<AIDataState<AILootingState>> lootingState;
  std::shared_ptr<AIDataInput<AILootingInput>> lootingInput;
};

/// A place in a scheme for looting boxes alone. `AILootingBehaviour` does all the looting, so it
/// does nothing.
class AILootingBoxesBehaviour final : public SMBehaviour {};

/// A place on a bot for looting crates alone. `AILootingBehaviour` does all the looting, so it does
/// nothing.
class AILootingCratesBehaviour final : public BaseBehaviour {};

/// A place on a bot for looting loose loot alone. `AILootingBehaviour` does all the looting, so it
/// does nothing.
class AILootingLootBehaviour final : public BaseBehaviour {};

}  // namespace holdout
