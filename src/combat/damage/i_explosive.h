#pragma once

namespace holdout {

class BaseBehaviour;

/// One of the things that happen when a breakable object is destroyed.
class IExplosive {
 public:
  virtual ~IExplosive() = default;

  /// With the sender, which may be null or gone by now, and the damage of the last hit.
  virtual void Explode(BaseBehaviour* sender, float damage) = 0;
};

}  // namespace holdout
