/*
 * Keeps arrivals in order and discards dead or vanished ones only when the first is asked for.
 */
#include "combat/traps/target_queue.h"

#include "characters/character.h"

namespace holdout {

void TargetQueue::Enter(BaseBehaviour& other, const Character* owner) {
  auto* character = dynamic_cast<Character*>(&other);
  // Duplicates are kept: a character that enters twice must leave twice, as Leave erases one
  // entry.
  if (character != nullptr && character != owner) targets.emplace_back(character);
}

void TargetQueue::Leave(BaseBehaviour& other) {
  const auto entry =
      std::ranges::find_if(targets, [&other](const Character* target) { return target == &other; });
  if (entry != targets.end()) targets.erase(entry);
}

Character* TargetQueue::First() {
  // Erased for good, so a character that is revived in range has to enter again.
  std::erase_if(targets,
                [](const Character* target) { return target == nullptr || target->IsDead(); });
  return targets.empty() ? nullptr : targets.front().Get();
}

}  // namespace holdout
