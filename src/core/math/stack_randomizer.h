#pragma once

#include <vector>

namespace holdout {

/// Draws whole numbers at random, never one of the last `stackSize` drawn.
class StackRandomizer {
 public:
  StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
  /// The history is cut short enough to leave one number to draw.
  StackRandomizer(int startValue, int count, int stackSize);

  int GetRandomIndex();

 private:
  int stackSize;
  std::vector<int> objects;
  std::vector<int> stack;  ///< Oldest first.
};

}  // namespace holdout
