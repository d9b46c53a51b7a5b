#include "bots/finders/ai_player_finder.h"

#include "bots/tactics/player_follower.h"

namespace holdout {

void AiPlayerFinder::CheckTarget() {
  if (Character* closest = FindClosestTarget()) SetTarget(closest);
}

Character* AiPlayerFinder::IsTarget(Character* targetCharacter) {
  if (!targetCharacter || targetCharacter == character || targetCharacter->IsDead()) return nullptr;
  const bool isInSight =
      targetCharacter == Target() || IsInSightOfHouse(*character, *targetCharacter);
  return isInSight ? targetCharacter : nullptr;
}

void AiPlayerFinder::SetTarget(Character* value) {
  if (Character* old = Target()) {
    old->OnDeadStateChanged.UnsubscribeAll(this);
    if (!value) SearchAgain();
  }
  AiFinderBase::SetTarget(value);
  if (value) {
    value->OnDeadStateChanged.Subscribe(this, &AiPlayerFinder::OnTargetDeadStateChanged);
  } else if (auto* chase = GetComponentInChildren<PlayerFollower>()) {
    chase->Reset();
  }
}

void AiPlayerFinder::OnTargetDeadStateChanged(Character&, bool isDead) {
  if (isDead) SetTarget(nullptr);
}

}  // namespace holdout
