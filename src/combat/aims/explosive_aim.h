#pragma once

#include "combat/aims/base_aim.h"

namespace holdout {

class LineRenderer;
class SpriteRenderer;
struct BulletFlySettings;

/// Draws the disc that shows how far a blast will reach.
class AimExplosionRenderer final : public BaseBehaviour {
 public:
  static void Describe(Fields<AimExplosionRenderer>& fields);

  float ExplosionDiameter() const { return explosionDiameter; }
  void SetExplosionDiameter(float value);
  void SetColor(Color color);

 private:
  Ref<SpriteRenderer> explosionEpicenterSprite;

  float explosionDiameter = 0;
};

/// Shows the path of a throw or a rocket, and its blast.
class ExplosiveAim final : public BaseAim {
 public:
  static void Describe(Fields<ExplosiveAim>& fields);

  /// The pitch that looks from one point at the other.
  static Quat GetAimRotation(Vec3 start, Vec3 target);
  /// The angle that a blast of that size covers, seen from that far away.
  static float GetSectorAngle(float distance, float epicenterSize);
  float GetStartAngle(Vec3 start, Vec3 target, const BulletFlySettings& settings) const;

  void SetAimActive(bool active, Weapon& boundWeapon) override;
  void UpdateAim(Weapon& boundWeapon, Vec3 position) override;

 private:
  void SetActive(bool active) override;
  void SetPointToLineToAim(Weapon& boundWeapon, Vec3 position);

  Ref<LineRenderer> lineToAimPrefab;
  Ref<AimExplosionRenderer> explosionRendererPrefab;
  float gravity = 0;  ///< The same as the projectile's.
  bool isLineAsCurve = true;

  Ref<LineRenderer> lineToAim;
  Ref<AimExplosionRenderer> explosionRenderer;
};

}  // namespace holdout
