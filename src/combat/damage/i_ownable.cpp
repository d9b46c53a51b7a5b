/*
 * Resolves a sender in one step: an owner that GetOwner returns is passed on as it is, character
 * or not.
 */
#include "combat/damage/i_ownable.h"

#include "characters/character.h"

namespace holdout {

BaseBehaviour* OwnerOf(BaseBehaviour* sender) {
  if (sender == nullptr || dynamic_cast<Character*>(sender) != nullptr) return sender;
  IOwnable* ownable = sender->GetComponent<IOwnable>();
  return ownable != nullptr ? ownable->GetOwner() : nullptr;
}

}  // namespace holdout
