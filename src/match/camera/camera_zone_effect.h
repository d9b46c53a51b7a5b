#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// An overlay across the whole view, which hides itself after a while.
class CameraZoneEffect final : public BaseBehaviour {
 public:
  static void Describe(Fields<CameraZoneEffect>& fields);

  bool EffectIsEnabled() const { return isEffectEnabled; }
  /// Showing it again restarts its time.
  void SetEffectIsEnabled(bool value);

 private:
  void OnUpdate() override;

  Ref<SceneObject> quad;
  float lifeTime = 2;  ///< Seconds.

  float currentTime = 0;
  bool isEffectEnabled = false;
};

}  // namespace holdout
