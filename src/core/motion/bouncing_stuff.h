#pragma once

#include "core/behaviour/base_behaviour.h"
#include "engine/math/curve.h"

namespace holdout {

/// Squashes and stretches a prop that is hit or opened. It takes over the local position and scale
/// of `bounceTransform`, which should therefore be a child at the prop's origin.
class BouncingStuff final : public BaseBehaviour {
 public:
  static void Describe(Fields<BouncingStuff>& fields);

  void Bounce() { isBouncing = true; }

 private:
  void OnUpdate() override;

  Ref<SceneObject> bounceTransform;
  Curve bounceCurveXZ;
  Curve bounceCurveY;
  float bounceTime = 0;

  bool isBouncing = false;
  float currentTime = 0;
};

}  // namespace holdout
