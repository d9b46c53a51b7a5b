#pragma once

#include "bots/brain/ai_data.h"
#include "bots/scheme/sm_elements.h"

namespace holdout {

/// Steers a falling bot: northwards until its glider opens, then to walkable ground nearby.
class AIFlyBehaviour final : public SMBehaviour {
 public:
  static void Describe(Fields<AIFlyBehaviour>& fields);

  void Init(AIAgent& agent) override;
  void Tick(AIAgent& agent, float deltaTime) override;

  /// Zero when there is no ground near the point that was drawn, and it is drawn again.
  static Vec3 GetLandingLocation(Vec3 position);

 private:
  AIMainInput mainDataProvider;
  std::shared_ptr<AIDataState<AIFlyBehaviourData>> flyDataProvider;
};

}  // namespace holdout
