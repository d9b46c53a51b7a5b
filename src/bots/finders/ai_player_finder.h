#pragma once

#include "bots/finders/ai_finder_base.h"
#include "characters/character.h"

namespace holdout {

/// Picks a bot's enemy. It sends the bot nowhere: the tactics decide what to do about it.
class AiPlayerFinder final : public AiFinderBase<Character> {
 public:
  /// With nobody else in sight, the enemy stays the enemy.
  void CheckTarget() override;
  void SetTarget(Character* value) override;
  Character* IsTarget(Character* targetCharacter) override;
  /// Lets go of an enemy that has got too far away. The next search comes at its usual time, and
  /// takes that enemy again only once it has come nearer than it was.
  void DropTarget();

 private:
  void OnDisable() override { SetTarget(nullptr); }

  void Release(Character& enemy);
  void OnTargetDeadStateChanged(Character& enemy, bool isDead);

  Ref<Character> dropped;
  float droppedAt = 0;  ///< Its distance when it was dropped.
};

}  // namespace holdout
