#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Bush;
class Character;

/// A patch of bushes. Those in it are seen only by a player who shares it, or while they fight.
class BushSet final : public BaseBehaviour {
 public:
  static void Describe(Fields<BushSet>& fields);

  void AddCharacter(Character& character);
  void RemoveCharacter(Character& character);
  /// Decides anew who is shown, after this character has come, gone, fought or calmed down.
  void CheckVisibility(Character& character);

 private:
  std::vector<Ref<Bush>> bushes;

  /// One entry for each bush that a character stands in.
  std::vector<Ref<Character>> charactersInBush;
};

}  // namespace holdout
