#pragma once

#include <memory>

#include "characters/character_component.h"

namespace holdout {

class VFX;

/// The effect templates that every character shares.
struct CharacterVFXSettings {
  static void Describe(Fields<CharacterVFXSettings>& fields);

  Ref<SceneObject> walkingEffect;
  Ref<VFX> leavesVFXPrefab;
  Ref<VFX> loopLeavesVFXPrefab;
  Ref<SceneObject> inZoneEffect;
  Ref<VFX> winnerVFX;
};

/// The effects that go with a character: dust, leaves, the zone's burn and the winner's confetti.
class CharacterVFX final : public CharacterComponent {
 public:
  static void Describe(Fields<CharacterVFX>& fields);

  SceneObject& WalkingVFX() const { return *walkingVFX; }
  SceneObject& InZoneVFX() const { return *inZoneVFX; }
  void ShowInLeavesVfx();
  void ShowWinnerVfx();

  void CustomUpdate(float deltaTime) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  void ShowRustle(bool show);

  std::shared_ptr<CharacterVFXSettings> characterVFX;
  Ref<SceneObject> walkingVFXAnchor;
  Ref<SceneObject> inZoneVFXAnchor;
  Ref<SceneObject> victoryVFXAnchor;

  Ref<SceneObject> walkingVFX;
  Ref<SceneObject> inZoneVFX;
  Ref<VFX> loopLeavesVFX;
};

}  // namespace holdout
