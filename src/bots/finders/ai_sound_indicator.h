#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

class Character;

/// Tells who can be heard but not seen. It does not listen by itself: its owner sets the target.
class AiSoundIndicator final : public Component {
 public:
  static void Describe(Fields<AiSoundIndicator>& fields);

  Character* Target() const { return target; }
  void SetTarget(Character* value);

  /// The character behind the object's collider link, if it makes a noise out of sight.
  Character* IsTarget(const SceneObject& unknownTarget) const;
  std::vector<Character*> CheckTargets(std::span<Collider* const> colliders) const;

 private:
  float hearSoundDistance = 16;
  float visibilityDistance = 12;

  Ref<Character> target;
};

}  // namespace holdout
