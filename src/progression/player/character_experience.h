#pragma once

#include "characters/character_component.h"

namespace holdout {

/// Collects a fighter's experience during a match, and banks the player's when it is over.
class CharacterExperience final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterExperience>& fields);

  void AddFragExperience();
  /// Banks experience and coins, and fills in the result screen. Call it once, before the room
  /// removes a dead player. Gives the experience of the whole match.
  int AddPlaceExperience(bool isFirst);

 private:
  int maxExpForFrags = 0;
  int expPerFrag = 0;
  int expByPlaceK = 0;  ///< For each place; negative, so that worse places earn less.
  int expByPlaceB = 0;

  int experience = 0;
};

}  // namespace holdout
