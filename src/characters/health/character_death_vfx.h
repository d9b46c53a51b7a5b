/*
 * Declares the component that fades a dead body with a material, an animation and an effect set in
 * the template, and reports the end to its caller.
 */
#pragma once

#include <functional>
#include <memory>

#include "characters/character_component.h"

namespace holdout {

class AnimationController;
class CharacterSkeleton;
class Material;
class Timer;
class VFX;

/// Fades a dead character's body away.
class CharacterDeathVFX final : public CharacterComponent {
 public:
  using Callback = std::function<void(CharacterDeathVFX&)>;

  // Has to match the name of a trigger in `deathController`.
  static constexpr const char* K_CD_DEATH_TRIGGER = "IsDeathFade";

  static void Describe(Fields<CharacterDeathVFX>& fields);

  // Keeps a reference to `body`, whose renderer and head `ShowVFX` uses.
  void Initialize(CharacterSkeleton& body);
  /// Calls back after `duration`.
  void ShowVFX(Callback finishCallback);

  void CustomUpdate(float deltaTime) override;

 private:
  void FadeBody();

  std::shared_ptr<AnimationController> deathController;
  std::shared_ptr<Material> deathMaterial;
  Ref<VFX> deathVFXPrefab;
  // Independent of the animation's length: a shorter value calls back before the fade is complete.
  float duration = 1;  ///< Seconds.

  // Null until `Initialize`.
  Ref<CharacterSkeleton> skeleton;
  std::shared_ptr<Timer> timer;
};

}  // namespace holdout
