#pragma once

#include <vector>

#include "engine/math/math.h"

namespace holdout {

/// A value over time, through keys with tangents; flat before the first key and after the last.
/// In content: a number, "linear", "easeIn", "easeOut", "easeInOut" (all from 0 to 1), or a list
/// of keys, each `[time, value]` (straight lines) or `[time, value, inTangent, outTangent]`.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  std::vector<Key> keys;

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

/// A colour over time. In content: a colour, or a list of `[time, colour]`.
struct Gradient {
  struct Key {
    float time = 0;
    Color color = kWhite;
  };

  std::vector<Key> keys;

  /// White without keys.
  Color Evaluate(float time) const;
};

}  // namespace holdout
