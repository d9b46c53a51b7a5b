/*
 * Paces a bot's searches and decides which finders get a turn. The finders are gathered and sorted
 * once on creation; each search then asks the first, looks for obstacles, and goes down the rest
 * until one holds a target.
 */
#include "bots/finders/ai_target_finder.h"

#include <ranges>

#include "bots/finders/ai_destroyable_obstacle_finder.h"
#include "bots/finders/ai_house_loot_finder.h"
#include "bots/finders/ai_place_finders.h"
#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "combat/backpack/backpack_weapon.h"
#include "engine/content/fields.h"
#include "engine/system/time.h"

namespace holdout {

void AiTargetFinder::Describe(Fields<AiTargetFinder>& fields) {
  fields.Add("searchFrequency", &AiTargetFinder::searchFrequency);
}

void AiTargetFinder::OnCreate() {
  BaseBehaviour::OnCreate();
  aiTargetFollower = GetComponent<AiHandler>();
  std::vector<ITargetFinder*> finders = GetComponentsInChildren<ITargetFinder>();
  // Stable, so finders of equal priority keep the order in which they were gathered.
  std::ranges::stable_sort(finders, {}, &ITargetFinder::Priority);
  targetFinders.assign(finders.begin(), finders.end());
}

void AiTargetFinder::Initialize() {
  backpackWeapon = aiTargetFollower->GetCharacter().Info().GetBackpackWeapon();
}

bool AiTargetFinder::IsTimeToSearch() const { return Time::Now() >= nextFindTime; }

bool AiTargetFinder::ShouldSearch() const { return !aiTargetFollower->IsEscaping(); }

void AiTargetFinder::OnUpdate() {
  // Returns before the timer is moved, so a bot that lands with its search overdue searches in
  // that frame.
  if (!IsTimeToSearch() || !aiTargetFollower->IsInitialized() || aiTargetFollower->InAir()) return;
  if (auto* houses = GetComponent<AiHouseFinder>()) houses->UpdateLastSeenHouse();
  // Moved on before the search, so that a `ResetFindTimer` call made during it is not overwritten.
  // An escaping bot uses up its turn as well.
  nextFindTime = Time::Now() + searchFrequency;
  if (ShouldSearch()) Search();
}

void AiTargetFinder::Search() {
  if (!targetFinders.empty()) targetFinders.front()->CheckTarget();
  if (auto* obstacles = GetComponent<AiDestroyableObstacleFinder>()) obstacles->Find();

  const auto* houseLoot = GetComponent<AiHouseLootFinder>();
  // Asked again because the first finder may have changed whether the bot is escaping.
  if ((houseLoot && houseLoot->IsHouseLootSearching()) || !ShouldSearch()) return;
  for (ITargetFinder* finder : targetFinders | std::views::drop(1)) {
    finder->CheckTarget();
    // A target kept from an earlier search counts too, and keeps the later finders from running.
    if (finder->HasTarget()) return;
  }
}

}  // namespace holdout
