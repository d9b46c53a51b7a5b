#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace holdout {

/// Adds two stored counts. A damaged file may hold one near the end of the integers, and a sum
/// that wrapped round would turn a fortune into a debt.
constexpr int BoundedSum(int first, int second) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{first} + second;
  return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace holdout
