#pragma once

#include <optional>

#include "combat/damage/damage_settings.h"
#include "core/behaviour/base_behaviour.h"

namespace holdout {

class BaseHealthController;
class CameraShakeActivator;
class Character;
class VFX;
struct RaycastHit;

/// Deals the damage of whatever hurts on arrival: bullets, mines, barrels. Even an ordinary bullet
/// hurts through a small blast. Without settings it does nothing.
class DamageComponent final : public BaseBehaviour {
 public:
  static constexpr int kNoBlast = -1;

  static void Describe(Fields<DamageComponent>& fields);

  /// The id of the component whose blast is hitting things right now, else `kNoBlast`. A blast's
  /// victims see only its source, so this is how they can tell that they fell together.
  static int CurrentBlastId();
  static float GetDamageValue(const DamageSettings& settings, float distance) {
    return settings.DamageAt(distance);
  }

  /// A copy, so that a shot still knows its damage after its weapon is gone or merged away.
  void SetDamageSettings(const DamageSettings& settings) { damageSettigns = settings; }
  bool HasDamageSettings() const { return damageSettigns.has_value(); }

  /// Explodes with the current settings. The object then goes back to its pool, or is destroyed if
  /// it has none, unless `isNotReturnToPool`.
  void Activate(BaseBehaviour* sender, bool isMaxDistance, bool isNotReturnToPool);
  void Explode(DamageSettings settings, bool isMaxDistance, BaseBehaviour* damageSource,
               bool isNotReturnToPool);
  /// A projectile's contact.
  void OnHit(const RaycastHit& hit, bool sticks, Character* damageSource);

  /// New each time the object is enabled.
  int ComponentId() const { return currentComponentId; }
  /// Whose projectile made the last hit.
  Character* HittingCharacter() const { return hittingCharacter; }
  void SetHittingCharacter(Character* value);
  /// Clear leaves the effect its own colour.
  Color MaxDistanceVFXColor() const { return maxDistanceVFXColor; }
  void SetMaxDistanceVFXColor(Color value) { maxDistanceVFXColor = value; }
  /// Shows the plain effect, turned to the surface ahead of the position.
  void SpawnRotatedByNormalVFX(Vec3 senderPosition);

 private:
  struct Casualties {
    bool isCharacterHit = false;
    bool isLastHit = false;  ///< The last character hit is expected to die of it.
  };

  void OnEnable() override;
  void OnUpdate() override;

  Casualties HurtEverythingInReach(const DamageSettings& settings, BaseBehaviour* damageSource);
  BaseHealthController* FindTarget(const Collider& collider) const;
  VFX* ChooseVFX(bool isMaxDistance, Casualties casualties) const;
  Vec3 EffectPosition() const;
  void SpawnVFX(Vec3 position, Quat rotation, VFX* prefab, bool isTinted);

  float destroyAfterDelay = -1;  ///< A fuse, in seconds, if above 0.
  bool isAlwaysVFXExplode = false;
  bool isBarrel = false;   ///< Spares nobody.
  bool isRailGun = false;  ///< Flies on through characters.
  Ref<VFX> vfxPrefab;
  Ref<VFX> vfxOnCharacterHitPrefab;
  Ref<VFX> vfxLastHitPrefab;
  Ref<VFX> vfxOnMaxDistancePrefab;
  Ref<SceneObject> vfxAnchor;
  bool isShakingOnExplosion = false;
  Ref<CameraShakeActivator> explosionCameraShaker;

  std::optional<DamageSettings> damageSettigns;
  Ref<Character> hittingCharacter;
  Ref<VFX> vfx;
  Color maxDistanceVFXColor = kClear;
  float currentDestroyTime = 0;
  int currentComponentId = 0;
  bool isStucking = false;
  bool isExploding = false;
};

}  // namespace holdout
