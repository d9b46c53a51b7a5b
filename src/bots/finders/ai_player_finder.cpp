/*
 * Chooses an enemy and keeps hold of it until it dies, is replaced or is dropped. While an enemy
 * is held, the finder is subscribed to its death, and each way of letting go unsubscribes first.
 * Losing the enemy also resets the chase.
 */
#include "bots/finders/ai_player_finder.h"

#include "bots/tactics/player_follower.h"

namespace holdout {

void AiPlayerFinder::CheckTarget() {
  if (Character* closest = FindClosestTarget()) SetTarget(closest);
}

Character* AiPlayerFinder::IsTarget(Character* targetCharacter) {
  if (!targetCharacter || targetCharacter == character || targetCharacter->IsDead()) return nullptr;
  // The present enemy passes without the sight test, so going out of sight does not disqualify it.
  if (targetCharacter == Target()) return targetCharacter;
  // Taken again at once, it would be dropped again at once, and every frame would search.
  if (targetCharacter == dropped &&
      Distance(character->Position(), targetCharacter->Position()) >= droppedAt) {
    return nullptr;
  }
  return IsInSightOfHouse(*character, *targetCharacter) ? targetCharacter : nullptr;
}

void AiPlayerFinder::SetTarget(Character* value) {
  if (Character* old = Target()) {
    // Released even if the new value is the same character, or each search would add another
    // subscription.
    Release(*old);
    if (!value) SearchAgain();
  }
  AiFinderBase::SetTarget(value);
  if (value) {
    value->OnDeadStateChanged.Subscribe(this, &AiPlayerFinder::OnTargetDeadStateChanged);
  } else if (auto* chase = GetComponentInChildren<PlayerFollower>()) {
    chase->Reset();
  }
}

void AiPlayerFinder::DropTarget() {
  Character* enemy = Target();
  if (!enemy) return;
  dropped = enemy;
  droppedAt = Distance(character->Position(), enemy->Position());
  Release(*enemy);
  // Calls the base directly, since the override would ask for a new search at once. An enemy
  // dropped at distance 20 is refused at 20 or more and can be taken again at 19.
  AiFinderBase::SetTarget(nullptr);
  if (auto* chase = GetComponentInChildren<PlayerFollower>()) chase->Reset();
}

void AiPlayerFinder::Release(Character& enemy) { enemy.OnDeadStateChanged.UnsubscribeAll(this); }

void AiPlayerFinder::OnTargetDeadStateChanged(Character&, bool isDead) {
  if (isDead) SetTarget(nullptr);
}

}  // namespace holdout
