/*
 * Solves cubics and quartics in closed form, in single precision. The quartic solver gets a root
 * of a helper cubic from `CubicFunction` and uses it to split the quartic into two quadratics.
 */
#include "core/math/polynomials.h"

#include "engine/math/math.h"

namespace holdout {
namespace {

/// The roots of y⁴ + py² + r, each moved by `shift`.
std::vector<float> BiquadraticRoots(float p, float r, float shift) {
  // Solved as a quadratic in y²: p = -5 and r = 4 give root 3, outer 2 and inner 1, so ±2 and ±1.
  const float root = std::sqrt(p * p - 4 * r);
  const float outer = std::sqrt((root - p) / 2);
  const float inner = std::sqrt((-p - root) / 2);
  return {shift + outer, shift - outer, shift + inner, shift - inner};
}

}  // namespace

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
  // `a` must not be 0.
  b /= a;
  c /= a;
  d /= a;
  const float q = (b * b - 3 * c) / 9;
  const float r = (2 * b * b * b - 9 * b * c + 27 * d) / 54;
  const float shift = -b / 3;

  // Three distinct real roots, found by cosines. The first one listed is the smallest.
  if (q * q * q > r * r) {
    const float third = std::acos(r / std::sqrt(q * q * q)) / 3;
    const auto root = [&](float turn) {
      return -2 * std::sqrt(q) * std::cos(third + turn) + shift;
    };
    return {root(0), root(2 * kPi / 3), root(-2 * kPi / 3)};
  }

  const float first = -Sign(r) * std::cbrt(std::abs(r) + std::sqrt(r * r - q * q * q));
  const float second = first != 0 ? q / first : 0;
  std::vector<float> roots{first + second + shift};
  // A double root is listed once: x³ - 3x + 2 has first = second = -1 and gives -2 and 1.
  if (first != 0 && first == second) roots.push_back(shift - first);
  return roots;
}

std::vector<float> QuadraticFunction::Solutions(float, float b, float c, float d, float e) {
  // With x = y - b/4 it becomes y⁴ + py² + qy + r, which Ferrari's method splits in two.
  const float shift = -b / 4;
  const float p = c - 3 * b * b / 8;
  const float q = b * b * b / 8 - b * c / 2 + d;
  const float r = (((shift + b) * shift + c) * shift + d) * shift + e;
  // Without a linear term `split` below could be 0, and it is a divisor.
  if (q == 0) return BiquadraticRoots(p, r, shift);

  const float constant = -(d * d + (b * b - 4 * c) * e);
  const std::vector<float> resolvents = CubicFunction::Solutions(1, -c, b * d - 4 * e, constant);
  // Only the largest is sure to give a real split.
  const float first = resolvents.front();
  const float y = b * b / 4 - c + first > 0 ? first : std::ranges::max(resolvents);
  const float split = std::sqrt(b * b / 4 - c + y);
  const float upper = std::sqrt(b * b / 2 - c - y - 2 * q / split);
  const float lower = std::sqrt(b * b / 2 - c - y + 2 * q / split);
  return {shift + (split + upper) / 2, shift + (split - upper) / 2, shift + (lower - split) / 2,
          shift - (split + lower) / 2};
}

}  // namespace holdout
