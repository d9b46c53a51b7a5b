#pragma once

#include "core/tweens/tweener.h"

namespace holdout {

class Camera;

/// A tween of the camera on its own object.
class CameraTweener : public Tweener {
 protected:
  void OnCreate() override;
  Camera& TargetCamera() const { return *targetCamera; }

 private:
  Ref<Camera> targetCamera;
};

/// Narrows the picture to a band across the middle of the screen; a height of 1 is all of it.
class TweenCameraHeight final : public CameraTweener {
 public:
  static void Describe(Fields<TweenCameraHeight>& fields);

  float beginHeight = 0;
  float endHeight = 0;

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;
};

/// Zooms an orthographic camera.
class TweenCameraSize final : public CameraTweener {
 public:
  static void Describe(Fields<TweenCameraSize>& fields);

  float beginSize = 0;
  float endSize = 0;

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;
};

class TweenFOV final : public CameraTweener {
 public:
  static void Describe(Fields<TweenFOV>& fields);

  /// Raised before each step, also during the delay.
  Event<> OnFovUpdate;

  float beginFOV = 0;
  float endFOV = 0;

 private:
  void OnUpdate() override;
  void TweenUpdateRuntime(float factor, bool isFinished) override;
};

}  // namespace holdout
