#pragma once

#include "bots/brain/ai_data.h"
#include "bots/scheme/sm_elements.h"

namespace holdout {

/// Base of the conditions that need nothing but the bot's brain.
class AIMainDataCondition : public SMLinkCondition {
 public:
  static void Describe(Fields<AIMainDataCondition>& fields);

 protected:
  AIController& Bot(AIAgent& agent) const { return *mainData->GetData(agent).aIController; }

 private:
  AIMainInput mainData;
};

/// The bot is on the ground.
class AILandedCondition final : public AIMainDataCondition {
 public:
  bool CheckCondition(AIAgent& agent) override;
};

/// The player has left the match.
class AINoPlayerCondition final : public AIMainDataCondition {
 public:
  static void Describe(Fields<AINoPlayerCondition>& fields);

  bool CheckCondition(AIAgent& agent) override;

 private:
  /// Also while the player swims, where no bot goes after anyone: a latecomer that made for a
  /// player in the pond swam about beside it, unable to shoot.
  bool orSwimming = false;
};

/// The bot is near the edge of the safe circle, or beyond it.
class AIEscapeZoneCondition final : public AIMainDataCondition {
 public:
  static void Describe(Fields<AIEscapeZoneCondition>& fields);

  bool CheckCondition(AIAgent& agent) override;

 private:
  /// The line deeper in where a run ends: with one line, a bot at the edge fled and fought by
  /// turns.
  bool untilDeep = false;
};

/// The bot has an enemy, at whatever distance, and something to shoot with, unless it leaves that
/// enemy be for now (`AIFightRules::Fights`).
class AIFightCondition final : public SMLinkCondition {
 public:
  static void Describe(Fields<AIFightCondition>& fields);

  bool CheckCondition(AIAgent& agent) override;

 private:
  AIMainInput mainInput;
  AITargetInput targetInput;
  std::shared_ptr<AIDataState<AIFightingState>> aiFightState;
};

}  // namespace holdout
