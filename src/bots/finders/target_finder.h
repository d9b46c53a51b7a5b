#pragma once

#include "engine/math/math.h"

namespace holdout {

/// Looks out for one kind of thing: for a bot to go after, or for a head to turn to.
class ITargetFinder {
 public:
  virtual ~ITargetFinder() = default;

  /// Lower values are asked first.
  virtual int Priority() const = 0;
  virtual bool HasTarget() const = 0;
  /// Zero without a target.
  virtual Vec3 TargetPosition() const = 0;
  /// Runs one search.
  virtual void CheckTarget() = 0;
  /// The bot has got to where this finder sent it.
  virtual void OnTargetAchieved() = 0;
};

}  // namespace holdout
