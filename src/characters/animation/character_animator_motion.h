#pragma once

#include <memory>
#include <string>

#include "characters/character_component.h"
#include "engine/content/table.h"

namespace holdout {

class Glider;
struct CharacterAirConfig;

enum class MoveDirection {
  Forward = 0,
  ForwardRight = 1,
  BackRight = 2,
  Back = 3,
  BackLeft = 4,
  ForwardLeft = 5,
};

/// Which walking clip stands for each heading the body moves in.
struct CharacterAnimatorMotionSettings {
  static void Describe(Fields<CharacterAnimatorMotionSettings>& fields);

  Table<MoveDirection, std::string> moveAnimationsByDirection;
  float animatorYLerpSpeed = 0;
};

/// Carries the character as far as its animation walks, and keeps its hands on the weapon or the
/// glider.
class CharacterAnimatorMotion final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterAnimatorMotion>& fields);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ApplyRootMotion(Vec3 displacement);
  void PlaceLimbs();
  void HangFrom(const Glider& glider);

  std::shared_ptr<CharacterAnimatorMotionSettings> characterMotionSettings;
  std::shared_ptr<CharacterAirConfig> characterAirConfig;
  Ref<SceneObject> leftHandControler;
  Ref<SceneObject> rightHandControler;
  Ref<SceneObject> leftFootControler;
  Ref<SceneObject> rightFootControler;

  float lifetime = 0;  ///< The phase of the dangling feet.
};

}  // namespace holdout
