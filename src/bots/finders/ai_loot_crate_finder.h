#pragma once

#include <vector>

#include "bots/finders/ai_finder_base.h"
#include "combat/loot/crates/loot_crate.h"

namespace holdout {

class BaseHealthController;
class LootCrateExplosionOpener;

/// Sends a bot to a closed crate: to stand beside it, or to shoot it open from further off.
class AiLootCrateFinder final : public AiFinderBase<LootCrate> {
 public:
  /// Seconds: between tries at an approach that has stalled, and the least wait at a crate.
  static constexpr float MAX_DELAY_TIME = 2;

  static void Describe(Fields<AiLootCrateFinder>& fields);

  void CheckTarget() override;
  void OnTargetAchieved() override;
  LootCrate* IsTarget(LootCrate* crate) override;

  /// What to shoot at; null for a crate that opens by standing at it.
  BaseHealthController* FragileTarget() const { return fragileTarget; }
  /// A booby-trapped crate for the chase to mind, if the bot has been told of one.
  LootCrateExplosionOpener* ExplosionLootCrate() const { return explosionLootCrate; }
  void SetExplosionLootCrate(LootCrateExplosionOpener* value);

  /// A fresh roll for whether to shoot a crate open; never with a bazooka.
  bool ShouldBeat() const;
  Vec3 CalculateStandPoint() const;
  Vec3 GetLootcratePositionForStand() const;
  /// A crate that fails once is given up for good.
  bool CheckPath(Vec3 position);

 private:
  void ChooseCrate();
  void KeepApproaching();
  void CheckStandPoint();
  void HeadFor(Vec3 position);
  void GiveUp();
  void WaitForSpawnLoot();
  void ResetTarget();

  float chanceToBeat = 0.5f;
  float tryingTimeToDestroyCrate = 4;  ///< Seconds.
  float minimumShotDistance = 2;
  float maximumShotDistance = 5;

  std::vector<Ref<LootCrate>> calculatedLootCrates;  ///< Found to be out of reach.
  Ref<LootCrate> targetLootCrate;                    ///< The one that the bot has been sent to.
  Ref<BaseHealthController> fragileTarget;
  Ref<LootCrateExplosionOpener> explosionLootCrate;
  Vec3 targetPosition = kZero;
  float findTime = 0;  ///< Of the last order.
};

}  // namespace holdout
