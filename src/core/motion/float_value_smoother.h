#pragma once

#include "engine/math/curve.h"

namespace holdout {

template <class T>
class Fields;

/// Follows a target along a rising or a falling curve, and cross-fades when the direction changes.
/// Copy an authored one and `Reset` it before use.
class FloatValueSmoother {
 public:
  static void Describe(Fields<FloatValueSmoother>& fields);

  void Reset();
  /// `progress` runs from 0 to 1 over the keys of that direction's curve.
  void ApplySmooth(bool raising, float progress);
  void CustomUpdate(float deltaTime);

  float GetTargetSimulationTime() const;
  float CurrentValue() const { return currentValue; }
  void SetCurrentValue(float value) { currentValue = value; }

 private:
  const Curve& CurveFor(bool raising) const { return raising ? raiseCurve : dropCurve; }

  Curve raiseCurve;
  Curve dropCurve;
  float switchBlendDuration = 0;

  float simulationTime = 0;  ///< On the time axis of the active curve.
  float clampedBlendDuration = 0;
  float blendTime = 0;
  bool isRaising = false;
  float targetChangeProgress = 0;
  float currentValue = 0;
};

}  // namespace holdout
