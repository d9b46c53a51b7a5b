#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Flying things bounce off a collider whose link has this among its handlers.
class RicochetSurface final : public BaseBehaviour {
 public:
  static void Describe(Fields<RicochetSurface>& fields);

  /// The share of the speed that it gives back.
  float Rebound() const { return rebound; }

 private:
  float rebound = 1;
};

}  // namespace holdout
