#pragma once

#include <memory>
#include <vector>

#include "characters/character_component.h"
#include "characters/motion/timed_actions.h"

namespace holdout {

/// Advances a character's timed actions, whatever the character's own time scale.
class CharacterActions final : public CharacterComponent {
 public:
  /// Starts or restarts the action at once; a new one joins the list at the end of the next tick.
  void RunAction(const std::shared_ptr<ActionBase>& action, ActionBase::Completion completion);
  /// The action leaves the list at the end of the next tick.
  void StopAction(const std::shared_ptr<ActionBase>& action);

  void CustomUpdate(float deltaTime) override;

 private:
  using Actions = std::vector<std::shared_ptr<ActionBase>>;

  Actions actions;
  Actions addedActions;
  Actions removedActions;
};

}  // namespace holdout
