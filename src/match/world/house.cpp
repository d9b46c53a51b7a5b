/*
 * Keeps lists of the loot, crates and floors of a house for others to query. The floors are
 * collected once on creation, while loot and crates come and go through the add and remove calls.
 */
#include "match/world/house.h"

#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"
#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/random.h"

namespace holdout {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
  // Compares addresses, so adding an item twice leaves one entry and a single removal is enough.
  if (std::ranges::count(list, &item, &Ref<T>::Get) == 0) list.emplace_back(item);
}

}  // namespace

void House::Describe(Fields<House>& fields) {
  Entity::Describe(fields);
  fields.Add("doors", &House::doors);
  fields.Add("floorParent", &House::floorParent);
  fields.Add("batchedMeshesRoot", &House::batchedMeshesRoot);
}

void House::OnCreate() {
  if (!floorParent) return;
  for (MeshRenderer* floor : floorParent->GetComponentsInChildren<MeshRenderer>()) {
    floors.emplace_back(floor);
  }
}

MeshRenderer* House::GetRandomFloor() const {
  // The check comes first, so that nothing is picked from an empty list.
  return floors.empty() ? nullptr : Random::Pick(floors).Get();
}

void House::AddLoot(Loot& loot) { AddOnce(loots, loot); }

void House::RemoveLoot(Loot& loot) { std::erase(loots, &loot); }

void House::AddLootCrate(LootCrate& crate) { AddOnce(lootCrates, crate); }

void House::RemoveLootCrate(LootCrate& crate) { std::erase(lootCrates, &crate); }

std::vector<LootCrate*> House::GetOpenedLootCrates() const {
  std::vector<LootCrate*> closed;
  for (LootCrate* crate : lootCrates) {
    // Crates whose reference has become null are passed over but stay in the list.
    if (crate != nullptr && !crate->IsOpened()) closed.push_back(crate);
  }
  return closed;
}

}  // namespace holdout
