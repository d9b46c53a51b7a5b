#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "combat/aims/i_aim_handler.h"
#include "combat/attacks/i_attack_handler.h"
#include "combat/magazines/i_magazine_case.h"
#include "combat/weapons/i_weapon.h"
#include "combat/weapons/shot_predictor.h"
#include "combat/weapons/weapon_rarity.h"
#include "core/behaviour/base_behaviour.h"
#include "engine/scene/event.h"

namespace holdout {

class MeshRenderer;
class SilhouetteRenderer;
struct InputData;

/// The root of a hand-held weapon. It holds the weapon's numbers and leaves firing, ammunition and
/// the aim display to the components beside it, any of which may be missing.
class Weapon final : public BaseBehaviour, public IWeapon {
 public:
  using Rarity = WeaponRarity;
  /// Whether ammunition goes in rounds or drains like a battery.
  enum class AttackType { Discrete = 0, Vuv = 1 };
  enum class FrameStateFlags : std::uint8_t { None = 0, IsReloading = 1, IsActivated = 2 };

  static void Describe(Fields<Weapon>& fields);
  static FrameStateFlags SetFrameStateFlags(bool isActivated, bool isReloading);

  Event<Weapon&> OnLockedStatusChanged;

  const BulletFlySettings& GetBulletFlySettings() const override { return bulletFlySettings; }
  const DamageSettings& GetDamageSettings() const override { return damageSettings; }
  Character* GetCharacter() const override { return character; }
  const std::vector<Ref<WeaponElement>>& Elements() const override { return elements; }
  IMagazineCase* GetMagazineCase() const override { return magazineCase; }
  BackpackAmmo* GetBackpackAmmo() const override;
  Ammo::Type AmmoType() const override { return ammoType; }
  bool IsAttackActivated() const override { return isAttackActivated; }
  /// Made on first use, on the holder rather than in its swaying hand.
  SceneObject& ShootingAnchor() override;
  WeaponType GetWeaponType() const override { return type; }
  Vec3 Velocity() const override;
  Vec3 AttackPosition() const override;
  void TryToSetVisibility(bool visibility) override;

  IAttackHandler* AttackHandler() const { return attackHandler; }
  IAimHandler* AimHandler() const { return aimHandler; }
  SilhouetteRenderer* WeaponSilhouette() const { return silhouetteRenderer; }
  const IWeaponShotPredictor& Predictor() const { return predictor; }
  AttackType PeriodicAttackType() const { return attackType; }
  /// The rating by which bots compare weapons.
  int WeaponPower() const { return weaponPower; }
  float Zoom() const { return zoom; }
  bool IsAttackOnRelease() const { return isAttackOnRelease; }
  /// The muzzle, in the holder's space.
  Vec3 GetInteractionOffset() const { return shootingOffset; }

  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool value);
  Rarity CurrentRarity() const { return currentRarity; }
  void SetCurrentRarity(Rarity value) { currentRarity = value; }
  float RatiryPoints() const { return rarityPoints; }
  void SetRatiryPoints(float value) { rarityPoints = value; }
  void SetDamageFactor(float value) { damageSettings.damageFactor = value; }

  /// Binds the weapon to a holder. When taken, its elements move into `weaponAnchors`; otherwise
  /// they return under the weapon, and the anchors may be empty.
  void TakeWeapon(Character& holder, std::span<const Ref<SceneObject>> weaponAnchors, bool isTaken);
  /// Loads a weapon that did not come from loot.
  void FillMagazine();
  /// False when the reserve is empty, whatever is still loaded.
  bool IsCanBeUsed() const;

  /// Fires at the input's point, or with `attacked` false only follows it.
  void Attack(bool attacked, const InputData& inputData);
  /// Whether anybody stands in range in the direction the holder faces.
  bool IsPointToCharacter() const;
  // The aim is shown to the local player only.
  void SetAimingActivated(bool activated);
  void UpdateAim(const InputData& inputData);

  // Moments in the holder's animations.
  void EnableShooting() { enableShooting = true; }
  void DisableShooting();
  void Throw();
  bool IsShootingEnabled() const { return enableShooting; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void TryAttack(Vec3 position, bool isMyBullet);
  Vec3 GetInteractionPosition(const InputData& inputData) const;
  Vec3 GetAimPosition(const InputData& inputData) const;
  bool ShowsAim() const;

  AttackType attackType = AttackType::Discrete;
  WeaponType type = WeaponType::None;
  int weaponPower = 0;
  std::vector<Ref<WeaponElement>> elements;
  Ref<MeshRenderer> weaponMesh;
  Ammo::Type ammoType = Ammo::Type::None;
  float zoom = 1;
  bool isAttackOnRelease = false;
  BulletFlySettings bulletFlySettings;
  DamageSettings damageSettings;
  Vec3 shootingOffset = kZero;
  Ref<SilhouetteRenderer> silhouetteRenderer;
  bool isWeaponHidedBetweenShoots = false;
  bool areElementsReversed = false;

  Ref<Character> character;
  Ref<IAttackHandler> attackHandler;
  Ref<IMagazineCase> magazineCase;
  Ref<IAimHandler> aimHandler;
  Ref<SceneObject> shootingAnchor;
  ShortestDistancePredictor predictor;
  Rarity currentRarity = Rarity::White;
  float rarityPoints = 0;
  bool isLocked = false;
  bool isAttackActivated = false;
  bool enableShooting = false;
};

}  // namespace holdout
