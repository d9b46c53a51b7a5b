#pragma once

#include <optional>

#include "bots/tactics/tactic.h"
#include "combat/loot/definitions/loot_type.h"

namespace holdout {

class BackpackSupply;

/// Has a bot stop and use a health kit or a shield when no enemy is about.
class AiHealthWatcher final : public TacticBase {
 public:
  static void Describe(Fields<AiHealthWatcher>& fields);

  /// Until then it does nothing.
  void Initialize(BackpackSupply& supplies);
  void Handle() override;
  void Reset();

  bool NeedToHeal() const;
  bool NeedToShield() const;
  void ConsumeSupply(SupplyType type);
  /// There is loot to gather first. It wears off by itself.
  bool MultipleTargets() const { return multipleTargets; }
  void SetMultipleTargets(bool value);
  float GetRandomDelayTime() const;

 private:
  void OnStart() override;

  /// Needed, and in the backpack.
  SupplyType WantedSupply() const;

  // Shares of the full amount.
  float minumumHealthForHeal = 0.75f;
  float minumumShieldForShieldActivating = 0.8f;
  // Seconds.
  float minimumDelayTime = 0.5f;
  float maximumDelayTime = 1;
  float delayTimeAfterMultipleTargets = 2;

  Ref<BackpackSupply> backpackSupply;
  float initialHealth = 0;
  std::optional<float> timeToUse;
  bool multipleTargets = false;
  float resetTime = 0;
};

}  // namespace holdout
