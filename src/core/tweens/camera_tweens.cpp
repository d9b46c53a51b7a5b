/*
 * Drives a camera's viewport height, orthographic size or field of view from a tween's factor.
 * Each class interpolates between its two described end values and writes the result to the camera
 * found at creation.
 */
#include "core/tweens/camera_tweens.h"

#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"

namespace holdout {

void CameraTweener::OnCreate() {
  // The object needs a Camera, because TargetCamera dereferences what is found here.
  targetCamera = GetComponent<Camera>();
  Tweener::OnCreate();
}

void TweenCameraHeight::Describe(Fields<TweenCameraHeight>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginHeight", &TweenCameraHeight::beginHeight);
  fields.Add("endHeight", &TweenCameraHeight::endHeight);
}

void TweenCameraHeight::TweenUpdateRuntime(float factor, bool) {
  const float height = LerpUnclamped(beginHeight, endHeight, factor);
  // The space left over is split evenly above and below: a height of 0.8 starts at 0.1 and ends at
  // 0.9.
  TargetCamera().SetViewport({0, (1 - height) / 2, 1, height});
}

void TweenCameraSize::Describe(Fields<TweenCameraSize>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginSize", &TweenCameraSize::beginSize);
  fields.Add("endSize", &TweenCameraSize::endSize);
}

void TweenCameraSize::TweenUpdateRuntime(float factor, bool) {
  TargetCamera().SetOrthographicSize(LerpUnclamped(beginSize, endSize, factor));
}

void TweenFOV::Describe(Fields<TweenFOV>& fields) {
  Tweener::Describe(fields);
  fields.Add("beginFOV", &TweenFOV::beginFOV);
  fields.Add("endFOV", &TweenFOV::endFOV);
}

void TweenFOV::OnUpdate() {
  OnFovUpdate();
  Tweener::OnUpdate();
}

void TweenFOV::TweenUpdateRuntime(float factor, bool) {
  TargetCamera().SetFieldOfView(LerpUnclamped(beginFOV, endFOV, factor));
}

}  // namespace holdout
