#pragma once

#include "bots/brain/ai_data.h"
#include "bots/scheme/sm_elements.h"

namespace holdout {

/// Base of the behaviours that need nothing but the bot's brain.
class AIMainDataBehaviour : public SMBehaviour {
 public:
  static void Describe(Fields<AIMainDataBehaviour>& fields);

 protected:
  AIController& Bot(AIAgent& agent) const { return *mainData->GetData(agent).aIController; }

 private:
  AIMainInput mainData;
};

/// Draws a weapon whenever the bot's hands are empty.
class AIWeaponManagmentBehaviour final : public AIMainDataBehaviour {
 public:
  void Tick(AIAgent& agent, float deltaTime) override;
};

/// Runs at the player.
class AIAttackPlayerBehaviour final : public AIMainDataBehaviour {
 public:
  void Tick(AIAgent& agent, float deltaTime) override;
};

/// Runs for the middle of the safe circle.
class AIEscapeZoneBehaviour final : public AIMainDataBehaviour {
 public:
  void Tick(AIAgent& agent, float deltaTime) override;
};

}  // namespace holdout
