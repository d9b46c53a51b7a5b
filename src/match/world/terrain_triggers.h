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
  /// Whether any volume comes within `margin` of the point; with none, whether a character
  /// standing there would swim.
  static bool Holds(Vec3 point, float margin = 0);

 private:
  void CustomOnTriggerEnter(BaseBehaviour& other, Collider*) override;
  void CustomOnTriggerExit(BaseBehaviour& other, Collider*) override;
};

}  // namespace holdout
