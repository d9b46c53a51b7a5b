#pragma once

#include <vector>

namespace holdout {

/// The first entry at which the running sum of the weights passes `roll`. Null when they do not add
/// up to that much, which is how a table leaves room for nothing.
template <class Entry>
const Entry* WeightedPick(const std::vector<Entry>& entries, float Entry::*weight, float roll) {
  float sum = 0;
  for (const Entry& entry : entries) {
    sum += entry.*weight;
    if (sum > roll) return &entry;
  }
  return nullptr;
}

}  // namespace holdout
