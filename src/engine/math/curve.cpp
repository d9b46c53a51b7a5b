/*
 * Finds the keys on either side of a time by binary search, so keys must be in order of time. A
 * curve then blends them with their tangents, a gradient in a straight line.
 */
#include "engine/math/curve.h"

namespace holdout {

Curve Curve::Constant(float value) { return {{Key{0, value}}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Equal times would make the slope a division by zero.
  if (startTime == endTime) return Constant(startValue);
  const float slope = (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& last = *(next - 1);
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  // Together with the smooth step this makes a cubic Hermite curve. For a line from 0 to 1 at t =
  // 0.25, 0.15625 + 0.09375 gives 0.25.
  const float bend = t * (1 - t) * span * (last.outTangent * (1 - t) - next->inTangent * t);
  return SmoothStep(last.value, next->value, t) + bend;
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;

  const Key& last = *(next - 1);
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace holdout
