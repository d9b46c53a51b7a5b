/*
 * Plays curve-driven animations on position, scale or opacity. `Bounce` only arms the animation;
 * `CheckBounce` advances the time and hands the progress to the subclass's `ApplyBounce`, then
 * calls back at the end.
 */
#include "core/motion/bounce.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace holdout {

void BaseBounce::Describe(Fields<BaseBounce>& fields) {
  fields.Add("bounceTransform", &BaseBounce::bounceTransform);
  fields.Add("bounceTime", &BaseBounce::bounceTime);
}

void BaseBounce::Bounce(std::function<void()> onEnd) {
  // A call during a running bounce replaces the callback but does not restart the time.
  callback = std::move(onEnd);
  isBouncing = true;
}

void BaseBounce::CheckBounce(float deltaTime) {
  if (!isBouncing) return;
  currentTime += deltaTime;
  // A time of 0 would divide by zero, so it jumps to the end. The last step may pass 1: 0.6 s of
  // 0.5 s gives 1.2.
  ApplyBounce(bounceTime > 0 ? currentTime / bounceTime : 1);
  if (currentTime <= bounceTime) return;

  // Reset before the callback, which may call `Bounce`; doing it afterwards would cancel the new
  // bounce.
  isBouncing = false;
  currentTime = 0;
  // A copy, because the callback may start the next bounce with another.
  if (const std::function<void()> onEnd = callback) onEnd();
}

void PositionBounce::Describe(Fields<PositionBounce>& fields) {
  BaseBounce::Describe(fields);
  fields.Add("xCurve", &PositionBounce::xCurve);
  fields.Add("yCurve", &PositionBounce::yCurve);
}

// The rest position is taken once, so that offsets are added to it and do not pile up.
void PositionBounce::OnCreate() { initialLocalPosition = BounceTransform().LocalPosition(); }

void PositionBounce::ApplyBounce(float progress) {
  const Vec2 offset{xCurve.Evaluate(progress), yCurve.Evaluate(progress)};
  BounceTransform().SetLocalPosition({initialLocalPosition + offset, 0});
}

void LoopPositionBounce::OnCreate() {
  PositionBounce::OnCreate();
  LoopBounce();
}

void LoopPositionBounce::LoopBounce() {
  // Each lap starts the next from its end callback, so the loop has no end of its own.
  Bounce([this] { LoopBounce(); });
}

void ScaleBounce::Describe(Fields<ScaleBounce>& fields) {
  BaseBounce::Describe(fields);
  fields.Add("bounceCurve", &ScaleBounce::bounceCurve);
}

void ScaleBounce::ApplyBounce(float progress) {
  // Replaces the scale on all axes, whatever it was before.
  BounceTransform().SetLocalScale(kOne * bounceCurve.Evaluate(progress));
}

void OpacityBounce::Describe(Fields<OpacityBounce>& fields) {
  BaseBounce::Describe(fields);
  fields.Add("bounceCurve", &OpacityBounce::bounceCurve);
  fields.Add("image", &OpacityBounce::image).Required();
}

void OpacityBounce::ApplyBounce(float progress) {
  image->SetColor(image->GetColor().WithAlpha(bounceCurve.Evaluate(progress)));
}

void CanvasOpacityBounce::Describe(Fields<CanvasOpacityBounce>& fields) {
  BaseBounce::Describe(fields);
  fields.Add("bounceCurve", &CanvasOpacityBounce::bounceCurve);
  fields.Add("canvasGroup", &CanvasOpacityBounce::canvasGroup).Required();
}

void CanvasOpacityBounce::ApplyBounce(float progress) {
  canvasGroup->SetAlpha(bounceCurve.Evaluate(progress));
}

}  // namespace holdout
