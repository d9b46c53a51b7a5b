#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Foliage that rustles round a character who walks through it.
class Leaves final : public BaseBehaviour {
 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;
};

/// Water to swim in. Leaving any volume ends the swim, so volumes must not overlap.
class Water final : public BaseBehaviour {
 public:
  /// Whether the point lies in any volume, where a character would swim.
  static bool Holds(Vec3 point);

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;
};

}  // namespace holdout
