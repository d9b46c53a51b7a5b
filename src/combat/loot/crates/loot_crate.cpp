/*
 * Ties a crate's life to the house around it and to its navigation obstacle. Enabling starts a
 * delayed search for the house, and disabling takes the crate off that house's list.
 */
#include "combat/loot/crates/loot_crate.h"

#include <utility>

#include "combat/loot/placement/house_probe.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "match/world/house.h"

namespace holdout {
namespace {

constexpr float kHouseProbeRadius = 1;

}  // namespace

void LootCrate::OnCreate() {
  StuffSpawner::OnCreate();
  navMeshObstacle = GetComponent<NavMeshObstacle>();
}

void LootCrate::OnEnable() {
  StuffSpawner::OnEnable();
  StartRoutine(LateInitialize());
}

void LootCrate::OnDisable() {
  StuffSpawner::OnDisable();
  // `house` is cleared before the call, so the crate already reports no house while it is being
  // removed.
  if (house) std::exchange(house, nullptr)->RemoveLootCrate(*this);
}

Routine LootCrate::LateInitialize() {
  co_await Seconds(kHouseProbeDelay);
  // The crate may have been opened during the wait, and an opened one must not be listed.
  if (IsOpened()) co_return;
  for (const HouseAround& found : HousesAround(Position(), kHouseProbeRadius)) {
    house = found.house;
    house->AddLootCrate(*this);
  }
}

void LootCrate::Deploy() {
  // Keeps a repeated landing from closing an opened crate again.
  if (CurrentState() != State::InAir) return;
  SetCurrentState(State::Closed);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(true);
}

void LootCrate::Open() {
  StuffSpawner::Open();
  SetCurrentState(State::Opened);
  if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
}

}  // namespace holdout
