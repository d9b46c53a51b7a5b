/*
 * Fills a map with crates, loose weapons with ammunition, and daily quest items. Crates and loose
 * loot draw their places from a `FreeSpots` made for that one call, so the two kinds do not keep
 * out of each other's way if given the same root. Quest items go to the places handed in.
 */
#include "combat/loot/placement/loot_location_config.h"

#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "combat/loot/tables/loot_chances.h"
#include "engine/content/fields.h"
#include "engine/system/random.h"
#include "progression/missions/pickups/daily_quest_items.h"

namespace holdout {
namespace {

/// Deals out the children of a root in random order, and after them the first again and again.
class FreeSpots {
 public:
  explicit FreeSpots(const SceneObject& root) : root(root), spots(root.Children()) {}

  const SceneObject& Draw() {
    // This is the first child in the root's order, not the first one drawn. With 3 children and 5
    // draws, each is used once and then child 0 twice more. A root must have a child if anything
    // is to be drawn.
    if (spots.empty()) return root.Child(0);
    SceneObject* spot = Random::Pick(spots);
    std::erase(spots, spot);
    return *spot;
  }

 private:
  const SceneObject& root;
  std::vector<SceneObject*> spots;
};

}  // namespace

void LootLocationConfig::Describe(Fields<LootLocationConfig>& fields) {
  fields.Add("pricyCount", &LootLocationConfig::pricyCount);
  fields.Add("cheapCount", &LootLocationConfig::cheapCount);
  fields.Add("rawLootCount", &LootLocationConfig::rawLootCount);
  fields.Add("pricyCratePrefab", &LootLocationConfig::pricyCratePrefab);
  fields.Add("cheapCratePrefab", &LootLocationConfig::cheapCratePrefab);
  fields.Add("dailyQuestItemPrefab", &LootLocationConfig::dailyQuestItemPrefab);
  fields.Add("rawLootChances", &LootLocationConfig::rawLootChances).Required();
  fields.Add("lootOffset", &LootLocationConfig::lootOffset);
}

void LootLocationConfig::SpawnLootCrates(SceneObject& lootRoot,
                                         const SceneObject& spawnPointsRoot) const {
  FreeSpots spots(spawnPointsRoot);
  for (int i = 0; i < pricyCount + cheapCount; ++i) {
    const SceneObject& spot = spots.Draw();
    // Costly crates go first, so with enough spots for them it is the cheap ones that pile up on
    // the first child. Counts of 2 and 3 make crates 0 and 1 pricy and 2 to 4 cheap.
    const LootCrate& prefab = i < pricyCount ? *pricyCratePrefab : *cheapCratePrefab;
    Instantiate(prefab, spot.Position(), spot.Rotation(), &lootRoot);
  }
}

void LootLocationConfig::SpawnRawLoot(SceneObject& lootRoot,
                                      const SceneObject& spawnPointsRoot) const {
  FreeSpots spots(spawnPointsRoot);
  // Half to each side of the spot: an offset of 1 puts the weapon at +0.5 and the ammunition at
  // -0.5. The axis is fixed and does not turn with the spot.
  const Vec3 offset = kRight * (lootOffset / 2);
  for (int i = 0; i < rawLootCount; ++i) {
    const SceneObject& spot = spots.Draw();
    const auto [weapon, ammo] = rawLootChances->RandomLootWeaponAmmoPair();
    Instantiate(*weapon, spot.Position() + offset, spot.Rotation(), &lootRoot);
    if (ammo != nullptr) Instantiate(*ammo, spot.Position() - offset, spot.Rotation(), &lootRoot);
  }
}

void LootLocationConfig::SpawnDailyQuestItems(std::span<DailyQuestItemPlace* const> places) const {
  for (DailyQuestItemPlace* place : places) {
    // The item becomes a child of its place and is also told which place that is.
    Instantiate(*dailyQuestItemPrefab, place->Position(), kNoRotation, &place->Object())
        .SetDailyQuestItemPlace(place);
  }
}

}  // namespace holdout
