#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace holdout {

class Character;

/// Who is in the match: the player's character and the live bots.
class LocalPlayer {
 public:
  /// Null before the drop, and from shortly after the player's death.
  Character* GetCharacter() const { return character; }
  void SetCharacter(Character* value);
  const std::vector<Ref<Character>>& AICharacters() const { return aiCharacters; }

  void AddCharacter(Character& added);
  void RemoveCharacter(Character& removed);

 private:
  std::vector<Ref<Character>> aiCharacters;
  Ref<Character> character;
};

}  // namespace holdout
