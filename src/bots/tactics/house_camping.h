#pragma once

#include "bots/tactics/tactic.h"

namespace holdout {

/// Knows where in its house a bot could lie in wait. It has no wishes of its own.
class HouseCamping final : public TacticBase {
 public:
  void Reset();
  bool IsCamping() const { return isCamping; }
  void SetIsCamping(bool value) { isCamping = value; }

  /// A spot on the floor; if none of those tried will do, it gives up camping.
  Vec3 FindTarget();
  /// In the middle half of a floor; zero outdoors.
  Vec3 GetRandomPositionAtFloor() const;

 private:
  bool isCamping = false;
};

}  // namespace holdout
