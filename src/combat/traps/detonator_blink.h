#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class Material;
class MeshRenderer;
class Sprite;
class SpriteRenderer;

/// A mine's lights. The player's own mines light up once placed; an enemy's stays dark until it is
/// stepped on. Then every mine blinks its ring until it goes off.
class DetonatorBlink final : public BaseBehaviour {
 public:
  static void Describe(Fields<DetonatorBlink>& fields);

  /// Returns the length of the countdown, in seconds.
  float Initialize(bool placedByAlly, float radius);

  // The detonator keeps the time.
  void SetAfterPlacedTime(float value) { afterPlacedTime = value; }
  void SetAfterActivationTime(float value) { afterActivationTime = value; }
  void SetIsExplosionActivated(bool value) { isExplosionActivated = value; }

  /// Mines are silent, as the whole game is.
  void PlaySound() {}

 private:
  /// Which steps of a sequence have been shown.
  struct Steps {
    bool lighting = false;
    bool activationRadius = false;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void UpdatePlacement();
  void UpdateBlinking();
  void UpdateActivation();
  void ShowRing(bool isShown);
  void EnableLighting();
  void SetGraphics(std::shared_ptr<Sprite> sprite, SceneObject* effect,
                   std::shared_ptr<Material> material);
  void ClearVFX();

  // Each delay follows the one before it.
  float placedLightingDelay = 0;
  float placedRadiusDelay = 0;
  float activatedLightingDelay = 0;
  float activatedRadiusDelay = 0;
  float activatedExplosionDelay = 0;
  float triggerBlinkTime = 0.09f;
  Ref<SceneObject> activationRadiusRoot;
  Ref<SpriteRenderer> activationImage;
  std::shared_ptr<Sprite> allyActivationSprite;
  std::shared_ptr<Sprite> notAllyActivationSprite;
  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Material> allyMaterial;
  std::shared_ptr<Material> notAllyMaterial;
  Ref<SceneObject> fxRoot;
  Ref<SceneObject> allyFX;
  Ref<SceneObject> notAllyFX;

  std::shared_ptr<Material> darkMaterial;
  Steps placed;
  Steps activated;
  float triggerRadius = 0;
  float afterPlacedTime = 0;
  float afterActivationTime = 0;
  float currentTriggerBlinkTime = 0;
  bool isPlacedByAlly = false;
  bool isExplosionActivated = false;
};

}  // namespace holdout
