#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace holdout {

class DailyQuestItem;
class DailyQuestItemPlace;
class LootChances;
class LootCrate;

/// How much loot a map starts a match with (the settings "loot/island"). The spots are the children
/// of `spawnPointsRoot`; each is used once, and whatever is left over goes to the first.
class LootLocationConfig {
 public:
  static void Describe(Fields<LootLocationConfig>& fields);

  void SpawnLootCrates(SceneObject& lootRoot, const SceneObject& spawnPointsRoot) const;
  void SpawnRawLoot(SceneObject& lootRoot, const SceneObject& spawnPointsRoot) const;
  void SpawnDailyQuestItems(std::span<DailyQuestItemPlace* const> places) const;

 private:
  int pricyCount = 0;
  int cheapCount = 0;
  int rawLootCount = 0;
  Ref<LootCrate> pricyCratePrefab;
  Ref<LootCrate> cheapCratePrefab;
  Ref<DailyQuestItem> dailyQuestItemPrefab;
  std::shared_ptr<LootChances> rawLootChances;
  float lootOffset = 1;  ///< Between a loose weapon and its ammunition.
};

}  // namespace holdout
