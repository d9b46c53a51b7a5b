#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class AiHandler;
class House;
class Loot;

/// Once told of a house, walks a bot round all the loot and crates in it.
class AiHouseLootFinder final : public BaseBehaviour {
 public:
  void SetHouse(House& house);
  /// Takes stock of the house again, and heads for the nearest thing left.
  void UpdateHouseLoot();
  /// The other finders rest meanwhile.
  bool IsHouseLootSearching() const { return !houseLoot.empty(); }
  bool LootNeeded(Loot& loot) const;
  /// The loot or the crate that the bot is walking to.
  SceneObject* Target() const { return target; }

  void OnTargetAchieved();
  /// For `AiHandler::SetWindowTarget`: the bot has done with this house.
  void OnFinishStayingWindowAchieved();

 private:
  void OnCreate() override;

  void CheckTarget();

  Ref<AiHandler> aiHandler;
  Ref<House> currentHouse;
  std::vector<Ref<SceneObject>> houseLoot;
  std::vector<Ref<SceneObject>> visitedCrates;
  Ref<SceneObject> target;
};

}  // namespace holdout
