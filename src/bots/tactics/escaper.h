#pragma once

#include <optional>

#include "bots/tactics/tactic.h"

namespace holdout {

/// Decides whether a beaten or unarmed bot runs away; one that stays draws what weapon it has.
class Escaper final : public TacticBase {
 public:
  static void Describe(Fields<Escaper>& fields);

  void Handle() override;

  /// A fresh roll.
  bool ShouldRun() const;
  void StartEscape();
  /// Zero when the way that was drawn ends nowhere safe.
  Vec3 GetEscapePoint() const;

 private:
  /// The enemy, or else whoever can be heard.
  Character* Threat() const;
  void ConsiderRunning();
  void StandAndFight();
  bool TryRunToBush();
  void EndEscape();

  float escapeAwayTime = 6;  ///< Seconds of running.
  float distanceFromPlayerToTryFindBush = 10;
  float relativeHealthForTryRunning = 0.5f;  ///< Of the enemy's health.
  float chanceToRun = 0.5f;

  Ref<Character> savedTarget;
  std::optional<bool> shouldRunning;  ///< Rolled once for each enemy.
  float escapeEndTime = 0;
};

}  // namespace holdout
