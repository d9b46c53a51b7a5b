#pragma once

#include "characters/character_component.h"

namespace holdout {

class GUISliderBarWithBackEffect;
class HealthAndShieldHUDElement;

/// Points that are spent before health. Only the player's have a bar.
class CharacterShield final : public CharacterComponent, public IQuantaLifecycle {
 public:
  static constexpr float SHIELD_MAX = 100;

  static void Describe(Fields<CharacterShield>& fields);

  float CurrentShield() const { return currentShield; }
  void SetCurrentShield(float value) { currentShield = value; }
  float MaxShield() const { return SHIELD_MAX; }

  /// Gives the part of a loss that the shield could not absorb.
  float ChangeShieldAmount(float changeAmount);
  void Hitted(float damage) { ChangeShieldAmount(-damage); }

  void OnQuantaViewInitialized(Character& owner) override;

 private:
  void RefreshBar();

  Ref<GUISliderBarWithBackEffect> shieldBarPrefab;
  Ref<HealthAndShieldHUDElement> worldShieldBar;

  Ref<GUISliderBarWithBackEffect> shieldBar;
  Ref<SceneObject> shieldBarAnchor;
  float currentShield = 0;
};

}  // namespace holdout
