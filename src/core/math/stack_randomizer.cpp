/*
 * Draws from the numbers absent from the recent history, then adds the pick and drops the oldest
 * entry once the history is too long.
 */
#include "core/math/stack_randomizer.h"

#include "core/utility/array_extention.h"

namespace holdout {

StackRandomizer::StackRandomizer(int startValue, int count, int historySize)
    : stackSize(std::min(historySize, count - 1)) {
  for (int i = 0; i < count; ++i) objects.push_back(startValue + i);
}

int StackRandomizer::GetRandomIndex() {
  const std::vector<int> candidates = ArrayExtention::Diff(objects, stack);
  const int picked = Random::Pick(candidates);
  stack.push_back(picked);
  if (std::ssize(stack) > stackSize) stack.erase(stack.begin());
  return picked;
}

}  // namespace holdout
