#pragma once

#include "characters/character_component.h"
#include "combat/damage/base_health_controller.h"
#include "combat/weapons/weapon_type.h"

namespace holdout {

class BoxEquipper;
class CharacterShield;
class GUISliderBarWithBackEffect;
class HealthAndShieldHUDElement;
class KillZoneController;

/// A character's hit points: takes hits and the zone's damage, and decides who made the kill.
class CharacterHealth final : public BaseHealthController, public IQuantaLifecycle {
 public:
  static void Describe(Fields<CharacterHealth>& fields);

  Character& GetCharacter() const { return *character; }
  /// A dead character reads as full.
  float CurrentHealth() const { return health; }
  /// Whoever dealt the last hit, if that was anybody and they still exist.
  SceneObject* HittedByTarget() const { return hittedByTarget; }
  /// Seconds outside the safe circle that have not yet been paid for.
  float KillZoneAffectedTime() const { return killZoneAffectedTime; }
  /// Whether the character stands outside a running zone's safe circle.
  bool ShouldHit() const;

  /// The shield absorbs first. `sender` is a character, something with an owner, or null.
  void Hitted(float damage, BaseBehaviour* sender) override;
  /// Heals or hurts past the shield, with nobody to credit.
  void ChangeHpAmount(float changeAmount);
  void ChangeHpAmount(float changeAmount, Vec3 hitDirection, WeaponType weaponType,
                      BaseBehaviour* sender);
  /// A character at full health stays full.
  void SetInitialHealth(float newInitialHealth);

  void OnQuantaViewInitialized(Character& owner) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Flinch();
  void ReactToLoss(Vec3 hitDirection);
  void Kill(Vec3 hitDirection, WeaponType weaponType, BaseBehaviour* sender);
  void ShakeOffProjectiles();
  void AddKillZoneTime(float deltaTime);
  void ShowOutsideZone(bool outside);
  void RefreshBar();

  Ref<Character> character;
  Ref<GUISliderBarWithBackEffect> healthBarPrefab;
  Ref<GUISliderBarWithBackEffect> enemyHealthBarPrefab;  ///< For bots; by default the same.
  Ref<HealthAndShieldHUDElement> worldHealthBar;
  float aiDamageFactor = 1.1f;             ///< Bots take this much more.
  float hpToShowNotificationOnHit = 0.3f;  ///< The share at which the player's screen reddens.

  Ref<CharacterShield> characterShield;
  Ref<BoxEquipper> boxEquipper;
  Ref<GUISliderBarWithBackEffect> healthBar;
  Ref<KillZoneController> killZoneController;
  Ref<SceneObject> hittedByTarget;
  float initialHealth = 0;
  float killZoneAffectedTime = 0;
  bool isDead = false;
  bool isShownOutsideZone = false;
};

}  // namespace holdout
