#pragma once

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Character;

/// Swings a two-bone ponytail, scarf or tail by the distance that its character covers.
class CharacterHair final : public BaseBehaviour {
 public:
  static void Describe(Fields<CharacterHair>& fields);

  /// Null on a body that stands in the menu.
  Character* GetCharacter();

  static float Cos01(float radians) { return (std::cos(radians) + 1) / 2; }
  static float Sin01(float radians) { return (std::sin(radians) + 1) / 2; }

 private:
  void OnUpdate() override;

  void SwayOnGround(float phase);
  void SweepBack();
  void Flutter(float phase);
  float Swing(float amplitude, float wave) const;
  void UpdatePreviousState();

  Ref<SceneObject> hairRoot;
  Ref<SceneObject> hairJoint;

  Ref<Character> character;
  Vec3 previousPosition = kZero;
  float distance = 0;
  float totalDistance = 0;
  float motion = 0;  ///< In [0, 1]: rises with movement and decays at rest.
};

}  // namespace holdout
