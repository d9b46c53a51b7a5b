/*
 * Updates the running actions on each CustomUpdate. Starts and stops are queued and applied after
 * the loop, so an action may start or stop others while it is updated without disturbing the
 * iteration.
 */
#include "characters/motion/character_actions.h"

#include <algorithm>

#include "engine/system/time.h"

namespace holdout {

void CharacterActions::RunAction(const std::shared_ptr<ActionBase>& action,
                                 ActionBase::Completion completion) {
  action->RunAction(std::move(completion));
  // A second entry would update the action twice a frame.
  if (std::ranges::count(actions, action) + std::ranges::count(addedActions, action) == 0) {
    addedActions.push_back(action);
  }
}

void CharacterActions::StopAction(const std::shared_ptr<ActionBase>& action) {
  removedActions.push_back(action);
}

void CharacterActions::CustomUpdate(float /*deltaTime*/) {
  for (const std::shared_ptr<ActionBase>& action : actions) action->CusomUpdate(Time::Delta());

  actions.insert(actions.end(), addedActions.begin(), addedActions.end());
  addedActions.clear();
  // Stops come after additions, so an action started and stopped in the same frame does not stay.
  for (const std::shared_ptr<ActionBase>& action : removedActions) std::erase(actions, action);
  removedActions.clear();
}

}  // namespace holdout
