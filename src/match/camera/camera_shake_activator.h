#pragma once

#include "match/camera/camera_shake.h"

namespace holdout {

/// Shakes the camera towards whatever goes off near the player.
class CameraShakeActivator final : public BaseBehaviour {
 public:
  static void Describe(Fields<CameraShakeActivator>& fields);

  void CheckShake(Vec3 position, CameraShake::ShakeType type) const;

 private:
  float maxRadiusToDetect = 15;
};

}  // namespace holdout
