#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class AiHandler;
class BackpackWeapon;
class ITargetFinder;

/// Runs a bot's finders now and then: the first always, the others until one has a target.
class AiTargetFinder final : public BaseBehaviour {
 public:
  static void Describe(Fields<AiTargetFinder>& fields);

  /// Once the character has been set up.
  void Initialize();
  BackpackWeapon* GetBackpackWeapon() const { return backpackWeapon; }

  /// The next search comes in the next frame.
  void ResetFindTimer() { nextFindTime = 0; }
  /// Game time of the next search; each search moves it on.
  float NextFindTime() const { return nextFindTime; }
  bool IsTimeToSearch() const;
  bool ShouldSearch() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Search();

  float searchFrequency = 1;  ///< Seconds between searches.

  Ref<AiHandler> aiTargetFollower;
  Ref<BackpackWeapon> backpackWeapon;
  std::vector<Ref<ITargetFinder>> targetFinders;  ///< By rising priority.
  float nextFindTime = 0;
};

}  // namespace holdout
