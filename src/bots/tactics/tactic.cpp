#include "bots/tactics/tactic.h"

#include "bots/finders/ai_player_finder.h"
#include "bots/tactics/ai_handler.h"
#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace holdout {

void TacticBase::Describe(Fields<TacticBase>& fields) {
  fields.Add("priority", &TacticBase::priority);
}

void TacticBase::OnCreate() {
  aiHandler = GetComponentInParent<AiHandler>();
  character = GetComponentInParent<Character>();
}

Character* TacticBase::Enemy() const { return aiHandler->GetAiPlayerFinder().Target(); }

void Tactics::OnCreate() {
  std::vector<ITactic*> found = GetComponentsInChildren<ITactic>();
  std::ranges::stable_sort(found, {}, &ITactic::Priority);
  tactics.assign(found.begin(), found.end());
}

void CustomTargetFollower::Handle() {
  // Loot by a wall may lie off the walkable ground, and would otherwise never be reached.
  if (walkTarget == kZero || !aiHandler->IsAsNearAsItGets(walkTarget)) return;
  aiHandler->GetNavMeshAgent().ResetPath();
  // The callback comes last: it may give the next order or lock targeting, which the reset wiped.
  const AiHandler::Callback onArrival = aiHandler->AchieveCallback();
  ResetCustomTarget();
  aiHandler->SetLockTargeting(false);
  if (onArrival) onArrival();
}

void CustomTargetFollower::ResetCustomTarget() {
  walkTarget = kZero;
  aiHandler->ResetAchieveTarget();
}

}  // namespace holdout
