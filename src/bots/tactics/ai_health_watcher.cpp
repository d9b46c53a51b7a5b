/*
 * Makes the bot pause and use a health kit or a shield while no enemy is near. Handle first sets a
 * moment in timeToUse, then waits for it over later frames and consumes the supply. An enemy
 * coming near drops the plan through Reset. SetMultipleTargets marks loot still to be gathered,
 * which gives the wait a fixed length and leaves the bot free to walk.
 */
#include "bots/tactics/ai_health_watcher.h"

#include "bots/motion/ai_motion.h"
#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "characters/health/character_health.h"
#include "characters/health/character_shield.h"
#include "combat/backpack/backpack_supply.h"
#include "combat/supplies/character_supply_handler.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {

void AiHealthWatcher::Describe(Fields<AiHealthWatcher>& fields) {
  using Self = AiHealthWatcher;
  TacticBase::Describe(fields);
  fields.Add("minumumHealthForHeal", &Self::minumumHealthForHeal);
  fields.Add("minumumShieldForShieldActivating", &Self::minumumShieldForShieldActivating);
  fields.Add("minimumDelayTime", &Self::minimumDelayTime);
  fields.Add("maximumDelayTime", &Self::maximumDelayTime);
  fields.Add("delayTimeAfterMultipleTargets", &Self::delayTimeAfterMultipleTargets);
}

void AiHealthWatcher::Initialize(BackpackSupply& supplies) { backpackSupply = supplies; }

// The level at the start stands for full health in NeedToHeal.
void AiHealthWatcher::OnStart() { initialHealth = character->GetCharacterHealth().CurrentHealth(); }

void AiHealthWatcher::Handle() {
  // The finder keeps someone in its sights while anyone lives: waiting for none, it never healed.
  if (!backpackSupply || aiHandler->IsEnemyNear()) return Reset();
  const float now = Time::Now();
  if (now >= resetTime) multipleTargets = false;

  const SupplyType wanted = WantedSupply();
  if (!timeToUse && wanted != SupplyType::none) {
    // At time 10 with a random delay of 0.7, the supply is used on the first frame from 10.7 on.
    timeToUse = now + (multipleTargets ? delayTimeAfterMultipleTargets : GetRandomDelayTime());
    // Its own position as a walk target keeps the bot standing, unless a later tactic wishes
    // otherwise.
    if (!multipleTargets) walkTarget = character->Position();
  }
  if (!timeToUse || now < *timeToUse) return;

  const bool isBusy = character->Info().characterSupplyHandler->SupplyIsActivating();
  if (!isBusy && wanted != SupplyType::none) ConsumeSupply(wanted);
  // Reached also when the need has passed or a cast is under way, so the next supply waits out a
  // new delay.
  Reset();
}

SupplyType AiHealthWatcher::WantedSupply() const {
  // Health goes before shield when both are wanted.
  if (backpackSupply->GetAnyHealth() && NeedToHeal()) return SupplyType::health;
  if (backpackSupply->GetAnyShield() && NeedToShield()) return SupplyType::shield;
  return SupplyType::none;
}

void AiHealthWatcher::ConsumeSupply(SupplyType type) {
  aiHandler->GetCharacterMotion().Reset();
  // No tactic runs during the cast, so whatever path is left would be walked.
  aiHandler->GetNavMeshAgent().ResetPath();
  backpackSupply->ConsumeSupplyByType(type);
}

void AiHealthWatcher::Reset() {
  walkTarget = kZero;
  multipleTargets = false;
  timeToUse.reset();
}

bool AiHealthWatcher::NeedToHeal() const {
  // With 100 at the start and a share of 0.75, a level of 75 already calls for healing.
  return character->GetCharacterHealth().CurrentHealth() <= minumumHealthForHeal * initialHealth;
}

bool AiHealthWatcher::NeedToShield() const {
  return Ref(character->GetComponent<CharacterShield>())->CurrentShield() <=
         minumumShieldForShieldActivating * CharacterShield::SHIELD_MAX;
}

void AiHealthWatcher::SetMultipleTargets(bool value) {
  multipleTargets = value;
  // Each call starts the time anew: with 2 seconds, a flag set at 10 and again at 11 lapses at 13.
  resetTime = Time::Now() + delayTimeAfterMultipleTargets;
}

float AiHealthWatcher::GetRandomDelayTime() const {
  return Random::Range(minimumDelayTime, maximumDelayTime);
}

}  // namespace holdout
