#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Says how much the water or the trap beside it slows a character down.
class Freezer final : public BaseBehaviour {
 public:
  static void Describe(Fields<Freezer>& fields);

  float SpeedFactor() const { return speedFactor; }

 private:
  float speedFactor = 0.5f;
};

}  // namespace holdout
