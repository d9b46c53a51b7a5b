#pragma once

#include "bots/tactics/tactic.h"

namespace holdout {

/// Runs a bot into safety when the edge of the narrowing zone comes near.
class ZoneChecker final : public TacticBase {
 public:
  static void Describe(Fields<ZoneChecker>& fields);

  void Handle() override;

  void CalculateSafePoint();
  /// Walkable ground at the circle's edge on the bot's side, or else the next centre. Needs a zone.
  Vec3 GetPointInSaveZone();

 private:
  bool IsBlockedByCharacter() const;
  void EndRun();

  float activateDistance = 12;  ///< From the edge.
};

}  // namespace holdout
