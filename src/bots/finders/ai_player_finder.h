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

 private:
  void OnDisable() override { SetTarget(nullptr); }

  void OnTargetDeadStateChanged(Character& enemy, bool isDead);
};

}  // namespace holdout
