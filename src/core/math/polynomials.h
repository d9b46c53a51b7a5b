#pragma once

#include <vector>

namespace holdout {

/// Real roots of cubics; the quartic solver stands on it.
class CubicFunction {
 public:
  /// The real roots of ax³ + bx² + cx + d.
  static std::vector<float> Solutions(float a, float b, float c, float d);
};

/// Roots of quartics.
class QuadraticFunction {
 public:
  /// The four roots of x⁴ + bx³ + cx² + dx + e, despite the class's name; `a` is taken to be 1.
  /// A root that is not real is NaN.
  static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};

}  // namespace holdout
