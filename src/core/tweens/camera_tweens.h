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

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  float beginHeight = 0;
  float endHeight = 0;
};

/// Zooms an orthographic camera.
class TweenCameraSize final : public CameraTweener {
 public:
  static void Describe(Fields<TweenCameraSize>& fields);

 private:
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  float beginSize = 0;
  float endSize = 0;
};

class TweenFOV final : public CameraTweener {
 public:
  static void Describe(Fields<TweenFOV>& fields);

  /// Raised before each step, also during the delay.
  Event<> OnFovUpdate;

 private:
  void OnUpdate() override;
  void TweenUpdateRuntime(float factor, bool isFinished) override;

  float beginFOV = 0;
  float endFOV = 0;
};

}  // namespace holdout
