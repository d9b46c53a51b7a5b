#pragma once

// The finders of places. Each knows which places would do, but none chooses one by itself.

#include <map>
#include <vector>

#include "bots/finders/ai_finder_base.h"
#include "match/air_drops/location_air_drop.h"
#include "match/world/house.h"
#include "match/world/plants/bush.h"

namespace holdout {

/// Remembers which houses a bot has been to lately.
class AiHouseFinder final : public AiFinderBase<House> {
 public:
  static void Describe(Fields<AiHouseFinder>& fields);

  void CheckTarget() override { SetTarget(nullptr); }
  void OnTargetAchieved() override;
  House* IsTarget(House* house) override;

  /// Forgets the visits that were too long ago.
  void UpdateLastSeenHouse();
  /// Renews a house that is remembered.
  void UpdateCurrentSeenHouse(const House* house);

 private:
  float maxRememberTimeHouse = 15;  ///< Seconds.

  std::map<int, float> housesLastSeenTime;  ///< When each is forgotten, by its id.
};

/// Holds the bush that a fleeing bot should make for.
class AiBushFinder final : public AiFinderBase<Bush> {
 public:
  static void Describe(Fields<AiBushFinder>& fields);

  float BushCampTime() const { return bushCampTime; }
  bool IsCamping() const { return campEnabled; }

 private:
  float bushCampTime = 5;  ///< Seconds.
  bool campEnabled = false;
};

/// Remembers which air drops a bot has been to.
class AiAirdropFinder final : public AiFinderBase<LocationAirDrop> {
 public:
  void OnTargetAchieved() override;
  LocationAirDrop* IsTarget(LocationAirDrop* loot) override;

 private:
  Routine WaitForSpawnLoot();

  std::vector<Ref<LocationAirDrop>> usedLootCrates;
};

}  // namespace holdout
