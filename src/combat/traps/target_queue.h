#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace holdout {

class BaseBehaviour;
class Character;

/// The characters within a gadget's reach, in the order in which they came.
class TargetQueue {
 public:
  /// Anything but a character other than the owner is ignored.
  void Enter(BaseBehaviour& other, const Character* owner);
  void Leave(BaseBehaviour& other);
  void Clear() { targets.clear(); }
  /// The first that is still alive, if any.
  Character* First();

 private:
  std::vector<Ref<Character>> targets;
};

}  // namespace holdout
