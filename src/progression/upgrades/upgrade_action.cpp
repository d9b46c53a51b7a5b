/*
 * Reads the three figures of an upgrade level from content and puts the health figure into a
 * fighter's health component.
 */
#include "progression/upgrades/upgrade_action.h"

#include <fmt/core.h>
#include <stdexcept>

#include "characters/health/character_health.h"
#include "engine/content/fields.h"

namespace holdout {

void CharacterUpgradeAction::Describe(Fields<CharacterUpgradeAction>& fields) {
  fields.Add("maxHealth", &CharacterUpgradeAction::maxHealth);
  fields.Add("maxSpeed", &CharacterUpgradeAction::maxSpeed);
  fields.Add("maxXP", &CharacterUpgradeAction::maxXP);
}

void CharacterUpgradeAction::ApplyUpgrade(BaseBehaviour& target) const {
  // The target may be any behaviour, so its type is checked at run time; a failed pointer cast
  // gives null.
  auto* health = dynamic_cast<CharacterHealth*>(&target);
  if (health == nullptr) {
    throw std::invalid_argument(fmt::format("Can't apply {} to {} target class",
                                            TypeName(typeid(*this)), TypeName(typeid(target))));
  }
  health->SetInitialHealth(maxHealth);
}

}  // namespace holdout
