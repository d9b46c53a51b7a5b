#pragma once

#include "combat/aims/base_aim.h"

namespace holdout {

class LineRenderer;

/// Draws the two rays of a firearm's aim.
class AimRenderer final : public BaseBehaviour {
 public:
  static void Describe(Fields<AimRenderer>& fields);

  /// The rays start `minWidth` apart and open by `angle`. They fade out over `opaquePart` of their
  /// length, and over up to a tenth of the rest as `hideKoef` falls from 1 to 0.
  void OverrideGeometryForAngle(float angle, float length, float minWidth, float opaquePart,
                                float hideKoef);
  void SetColor(Color color);

 private:
  Ref<SceneObject> leftSpriteRenderer;
  Ref<LineRenderer> leftLineRenderer;
  Ref<SceneObject> rightSpriteRenderer;
  Ref<LineRenderer> rightLineRenderer;
};

/// Shows a gun's range and spread.
class FirearmAim final : public BaseAim {
 public:
  static void Describe(Fields<FirearmAim>& fields);

  void SetAimActive(bool active, Weapon& boundWeapon) override;

 private:
  void SetActive(bool active) override;

  Ref<AimRenderer> aimRendererPrefab;
  float minWidth = 0;
  float opaquePart = 0;
  float regressionRate = 0;

  Ref<AimRenderer> aimRenderer;
};

}  // namespace holdout
