/*
 * Moves a time along one of two curves towards a target, no faster than the clock, and reads the
 * value there. `ApplySmooth` sets the target and, when the direction changes, carries the time
 * over to the other curve. `CustomUpdate` then advances the time and blends from the old curve to
 * the new one.
 */
#include "core/motion/float_value_smoother.h"

#include "engine/content/fields.h"

namespace holdout {
namespace {

float StartTime(const Curve& curve) { return curve.keys.empty() ? 0 : curve.keys.front().time; }

float TimeAt(const Curve& curve, float progress) {
  return LerpUnclamped(StartTime(curve), curve.EndTime(), progress);
}

// The inverse of `TimeAt`. A curve without length gives 0 instead of a division by zero.
float ProgressAt(const Curve& curve, float time) {
  const float length = curve.EndTime() - StartTime(curve);
  return length > 0 ? (time - StartTime(curve)) / length : 0;
}

}  // namespace

void FloatValueSmoother::Describe(Fields<FloatValueSmoother>& fields) {
  fields.Add("raiseCurve", &FloatValueSmoother::raiseCurve);
  fields.Add("dropCurve", &FloatValueSmoother::dropCurve);
  fields.Add("switchBlendDuration", &FloatValueSmoother::switchBlendDuration);
}

void FloatValueSmoother::Reset() {
  targetChangeProgress = 0;
  simulationTime = 0;
  clampedBlendDuration = 0;
  blendTime = 0;
  isRaising = false;
  currentValue = dropCurve.Evaluate(0);
}

float FloatValueSmoother::GetTargetSimulationTime() const {
  return TimeAt(CurveFor(isRaising), targetChangeProgress);
}

void FloatValueSmoother::ApplySmooth(bool raising, float progress) {
  targetChangeProgress = progress;
  if (raising == isRaising) return;

  // Keeps the share of the way already covered: with both curves starting at 0, 1 s on a 2 s curve
  // becomes 2 s on a 4 s one. This has to come before `isRaising` changes, because it still needs
  // the old curve.
  simulationTime = TimeAt(CurveFor(raising), ProgressAt(CurveFor(isRaising), simulationTime));
  isRaising = raising;
  const float target = GetTargetSimulationTime();
  clampedBlendDuration = simulationTime < target ? std::min(switchBlendDuration, target)
                                                 : std::max(switchBlendDuration, target);
  blendTime = 0;
}

void FloatValueSmoother::CustomUpdate(float deltaTime) {
  simulationTime = MoveTowards(simulationTime, GetTargetSimulationTime(), deltaTime);
  currentValue = CurveFor(isRaising).Evaluate(simulationTime);
  // Also keeps a blend duration of zero away from the division below.
  if (blendTime >= clampedBlendDuration) return;

  blendTime = std::min(blendTime + deltaTime, clampedBlendDuration);
  const float previous = CurveFor(!isRaising).Evaluate(simulationTime);
  currentValue = Lerp(previous, currentValue, blendTime / clampedBlendDuration);
}

}  // namespace holdout
