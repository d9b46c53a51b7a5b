/*
 * Applies a tween's factor to rotation, scale or a whole world pose. Rotation and scale blend two
 * stored vectors and write the local pose of `TargetTransform()`, while `TweenTransform` reads its
 * two objects afresh in every step and writes its own object's world pose.
 */
#include "core/tweens/pose_tweens.h"

#include "engine/content/fields.h"

namespace holdout {

void TargetedTweener::Describe(Fields<TargetedTweener>& fields) {
  Tweener::Describe(fields);
  fields.Add("targetTransform", &TargetedTweener::targetTransform);
}

void TweenRotation::Describe(Fields<TweenRotation>& fields) {
  TargetedTweener::Describe(fields);
  fields.Add("beginRotation", &TweenRotation::beginRotation);
  fields.Add("endRotation", &TweenRotation::endRotation);
}

TweenRotation& TweenRotation::SetRatation(SceneObject& node, Vec3 rotation, float seconds) {
  auto& tween = InitGO<TweenRotation>(node, seconds);
  // Reads through `TargetTransform()`, so if the tween has another target, that one is measured
  // and turned, not `node`.
  tween.beginRotation = tween.CurrentRotation();
  tween.endRotation = rotation;
  tween.Play();
  return tween;
}

void TweenRotation::TweenUpdateRuntime(float factor, bool) {
  // Each angle is blended as a plain number: from 350 to 10, the halfway point is 180, not 0.
  TargetTransform().SetLocalEulerAngles(LerpUnclamped(beginRotation, endRotation, factor));
}

void TweenScale::Describe(Fields<TweenScale>& fields) {
  TargetedTweener::Describe(fields);
  fields.Add("beginScale", &TweenScale::beginScale);
  fields.Add("endScale", &TweenScale::endScale);
}

TweenScale& TweenScale::SetScale(SceneObject& node, Vec3 scale, float seconds) {
  auto& tween = InitGO<TweenScale>(node, seconds);
  tween.beginScale = tween.CurrentScale();
  tween.endScale = scale;
  tween.Play();
  return tween;
}

void TweenScale::TweenUpdateRuntime(float factor, bool) {
  TargetTransform().SetLocalScale(LerpUnclamped(beginScale, endScale, factor));
}

void TweenTransform::Describe(Fields<TweenTransform>& fields) {
  Tweener::Describe(fields);
  fields.Add("ignoreZ", &TweenTransform::ignoreZ);
  fields.Add("ignoreRotation", &TweenTransform::ignoreRotation);
  fields.Add("beginTransform", &TweenTransform::beginTransform);
  fields.Add("endTransform", &TweenTransform::endTransform);
}

TweenTransform& TweenTransform::SetTransform(SceneObject& node, SceneObject& target,
                                             float seconds) {
  auto& tween = InitGO<TweenTransform>(node, seconds);
  // The begin is the moving object itself, so its pose changes under the blend from step to step.
  tween.beginTransform = node;
  tween.endTransform = target;
  tween.Play();
  return tween;
}

void TweenTransform::TweenUpdateRuntime(float factor, bool) {
  // Both references must be set by now. When the begin is the tween's own object and the target is
  // 10 away, a factor of 0.5 leaves 5, and 0.6 in the next step leaves 2.
  Vec3 position = LerpUnclamped(beginTransform->Position(), endTransform->Position(), factor);
  // Keeps the object's own present depth, not that of the begin object.
  if (ignoreZ) position.z = Position().z;
  const Vec3 angles =
      LerpUnclamped(beginTransform->EulerAngles(), endTransform->EulerAngles(), factor);
  Object().SetPose(position, ignoreRotation ? beginTransform->Rotation() : Euler(angles));
}

}  // namespace holdout
