#pragma once

#include <vector>

#include "bots/brain/ai_data.h"
#include "bots/scheme/sm_elements.h"

namespace holdout {

class AIFightRules;
class NavMeshAgent;

/// Shoots at the nearest enemy while dodging about, or runs after one that it cannot hit.
class AIFightingBehaviour final : public SMBehaviour {
 public:
  static void Describe(Fields<AIFightingBehaviour>& fields);

  void Init(AIAgent& agent) override;
  void Tick(AIAgent& agent, float deltaTime) override;

  /// How far to one side of the target the bot aims. Running across its line of fire is the best
  /// way to be missed.
  static Vec3 GetDeviation(const AIController& bot, const Character& target, bool mustMiss);

 private:
  void Fight(const AIController& bot, AIFightingState& state, Character& target) const;
  static void SetNextShootDelay(const AIController& bot, AIFightingState& state, bool firstShoot);
  static void TickShooting(const AIController& bot, AIFightingState& state,
                           const Character& target);
  void TickMovementAwading(const AIController& bot, AIFightingState& state,
                           const Character& target) const;
  static Vec3 GetAwadePoint(const AIController& bot);
  /// Its path from where it stands.
  static std::vector<Vec3> WayAhead(const AIController& bot, const NavMeshAgent& agent);
  /// Whether the way, from one corner to the next, passes through water or close by it, or
  /// anywhere that the enemy would be out of the bot's reach or sight.
  static bool LeadsAstray(const AIFightRules& rules, const std::vector<Vec3>& way,
                          const Character& target);
  static void TickMovementFollowing(const AIController& bot, const Character& target);

  AIMainInput mainInput;
  AITargetInput targetInput;
  std::shared_ptr<AIDataState<AIFightingState>> aiFightState;
  float awadingError = 0.5f;  ///< A dodge ends this near its point.
  /// Off in a state where another behaviour does the walking: a path planned for a dodge and then
  /// replaced in the same tick would only double the cost of planning.
  bool steers = true;
};

}  // namespace holdout
