/*
 * Takes a bot round the loot and opened crates of one house, one piece at a time. SetHouse starts
 * the round, UpdateHouseLoot picks the nearest piece, and CheckTarget sends the bot there.
 * OnTargetAchieved takes the loot or waits at the crate, then has the next piece picked, until
 * nothing is left. The visited list keeps a crate from being picked twice in one round.
 */
#include "bots/finders/ai_house_loot_finder.h"

#include "bots/finders/ai_place_finders.h"
#include "bots/finders/ai_target_finder.h"
#include "bots/tactics/ai_handler.h"
#include "bots/tactics/random_target_follower.h"
#include "bots/waiters/waiters.h"
#include "characters/character.h"
#include "combat/loot/crates/loot_crate.h"
#include "combat/loot/pickups/loot.h"

namespace holdout {

namespace {

constexpr float kStandDistance = 0.8f;
constexpr float kCrateWaitTime = 4;

}  // namespace

void AiHouseLootFinder::OnCreate() {
  BaseBehaviour::OnCreate();
  aiHandler = GetComponent<AiHandler>();
}

void AiHouseLootFinder::SetHouse(House& house) {
  currentHouse = house;
  visitedCrates.clear();
  UpdateHouseLoot();
}

bool AiHouseLootFinder::LootNeeded(Loot& loot) const {
  return loot.IsAvailableToBeLooted(&aiHandler->GetCharacter());
}

void AiHouseLootFinder::UpdateHouseLoot() {
  // Rebuilt at every step, because loot may have been taken and crates opened since the last one.
  houseLoot.clear();
  if (!currentHouse) return;
  for (Loot* loot : currentHouse->Loots()) {
    if (loot && LootNeeded(*loot)) houseLoot.emplace_back(loot->Object());
  }
  for (const LootCrate* crate : currentHouse->GetOpenedLootCrates()) {
    if (!Lists(visitedCrates, &crate->Object())) houseLoot.emplace_back(crate->Object());
  }
  target = Nearest(houseLoot, Position());
  if (target) CheckTarget();
}

void AiHouseLootFinder::CheckTarget() {
  Vec3 point = target->Position();
  // Stops short on the side away from the crate's forward direction: a crate at z = 5 facing +z
  // gives z = 4.2.
  if (target->GetComponent<LootCrate>()) point -= target->Forward() * kStandDistance;
  aiHandler->SetLockTargeting(false);
  aiHandler->SetTarget(
      point, [this] { OnTargetAchieved(); }, *this);
}

void AiHouseLootFinder::OnTargetAchieved() {
  // Loot is usually taken on the way, by touch, and is gone by now.
  Loot* loot = target ? target->GetComponent<Loot>() : nullptr;
  if (loot && LootNeeded(*loot)) loot->AcquireLoot(aiHandler->GetCharacter());

  // The target is tested afresh, as acquiring the loot may have removed its object.
  LootCrate* crate = target ? target->GetComponent<LootCrate>() : nullptr;
  if (!crate || Lists(visitedCrates, target.Get())) return UpdateHouseLoot();
  // Marked before the wait, because the callback set below runs this same method again. On that
  // second pass the mark leads to the next piece; without it the bot would start another wait at
  // the same crate.
  visitedCrates.push_back(target);
  aiHandler->Tactic<LootCrateWaiter>().SetTarget(Position(), crate, kCrateWaitTime);
  aiHandler->SetAchieveCallback([this] { OnTargetAchieved(); });
}

void AiHouseLootFinder::OnFinishStayingWindowAchieved() {
  if (auto* houses = GetComponent<AiHouseFinder>()) {
    houses->UpdateCurrentSeenHouse(aiHandler->GetCharacter().CurrentHouse());
  }
  // Clears the errand before the search timer and the wanderer are reset, so that neither starts
  // with the old target or tactic still set.
  target = nullptr;
  aiHandler->SetTacticState(tacticState::none);
  if (auto* scheduler = GetComponent<AiTargetFinder>()) scheduler->ResetFindTimer();
  aiHandler->Tactic<RandomTargetFollower>().Reset();
}

}  // namespace holdout
