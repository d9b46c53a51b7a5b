/*
 * Keeps bots from going straight back to places they have visited. Houses are remembered by id
 * with a time of expiry, so they become eligible again, while air drops are listed for good. In
 * both cases the memory is written on arrival and read by `IsTarget`.
 */
#include "bots/finders/ai_place_finders.h"

#include "combat/loot/crates/loot_crate.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void AiHouseFinder::Describe(Fields<AiHouseFinder>& fields) {
  AiFinder::Describe(fields);
  fields.Add("maxRememberTimeHouse", &AiHouseFinder::maxRememberTimeHouse);
}

// With the default of 15, a house reached at time 100 is remembered until 115.
void AiHouseFinder::OnTargetAchieved() {
  SearchAgain();
  if (Target()) housesLastSeenTime[Target()->Id()] = Time::Now() + maxRememberTimeHouse;
}

// Looks only at whether an entry exists, not at its time, so an expired house stays refused until
// `UpdateLastSeenHouse` has erased it.
House* AiHouseFinder::IsTarget(House* house) {
  return house && !housesLastSeenTime.contains(house->Id()) ? house : nullptr;
}

void AiHouseFinder::UpdateLastSeenHouse() {
  std::erase_if(housesLastSeenTime, [](const auto& visit) { return visit.second <= Time::Now(); });
}

void AiHouseFinder::UpdateCurrentSeenHouse(const House* house) {
  // Does not add a house: one that was never reached as a target stays eligible.
  if (!house || !housesLastSeenTime.contains(house->Id())) return;
  housesLastSeenTime[house->Id()] = Time::Now() + maxRememberTimeHouse;
}

void AiBushFinder::Describe(Fields<AiBushFinder>& fields) {
  AiFinder::Describe(fields);
  fields.Add("bushCampTime", &AiBushFinder::bushCampTime);
  fields.Add("campEnabled", &AiBushFinder::campEnabled);
}

void AiAirdropFinder::OnTargetAchieved() {
  if (!Target()) return SearchAgain();
  // Listed before the wait begins, so that a search during it cannot choose the same drop again.
  AddOnce(usedLootCrates, Target());
  SetTarget(nullptr);
  StartRoutine(WaitForSpawnLoot());
}

LocationAirDrop* AiAirdropFinder::IsTarget(LocationAirDrop* loot) {
  if (!loot || Lists(usedLootCrates, loot)) return nullptr;
  const auto* crate = loot->GetComponent<LootCrate>();
  return crate && !crate->IsOpened() ? loot : nullptr;
}

Routine AiAirdropFinder::WaitForSpawnLoot() {
  constexpr float kTimeToSpill = 0.2f;
  co_await Seconds(kTimeToSpill);
  SearchAgain();
}

}  // namespace holdout
