#pragma once

#include "characters/character_component.h"

namespace holdout {

/// Receives the events of a fighter's clips.
class CharacterAnimationsEventsHandler final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterAnimationsEventsHandler>& fields);

  void Throw();
  void AttackByHand();
  void EnableShooting();
  void DisableShooting();
  void ShowBazookaAmmo(bool show);

 private:
  Ref<SceneObject> bazookaAmmo;  ///< The rocket in the hand during a reload; optional.
};

}  // namespace holdout
