#pragma once

#include "bots/brain/ai_data.h"

namespace holdout {

/// Hands the scheme's elements the brain that they are working for.
class AIMainDataSetter final : public AIDataSetter<AIMainData> {
 public:
  void Update(AIAgent& agent, int id) override;
};

/// Picks a bot's enemy.
class AITargetSetter final : public AIDataSetter<AITargetData> {
 public:
  void Update(AIAgent& agent, int id) override;
  /// The nearest living character, however far away; the player gets no special treatment. The
  /// enemy `kept` stays the target while it lives and is hardly further away than the nearest:
  /// between two at much the same distance, the bot took aim at one and then the other, and never
  /// shot.
  static Character* FindTargetCharacter(const AIAgent& agent, Character* kept = nullptr);
};

/// Would keep a bot's view of the loot up to date; `AILootingSetter` does, so it does nothing.
class AILootingEntitySetter final {
 public:
  void Update() {}
};

/// Lists the loot and the crates on the map.
class AILootingSetter final : public AIDataSetter<AILootingInput> {
 public:
  void Update(AIAgent& agent, int id) override;
};

}  // namespace holdout
