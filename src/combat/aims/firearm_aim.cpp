/*
 * Shows a firearm's spread and range as two rays that fade toward their far ends. The renderer is
 * made the first time the aim is switched on, under the weapon's shooting anchor, and from then on
 * it is just shown or hidden. Its shape is set at that one moment, while its color is refreshed
 * whenever SetActive runs.
 */
#include "combat/aims/firearm_aim.h"

#include <array>

#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"
#include "engine/effects/line_renderer.h"

namespace holdout {
namespace {

/// The most of a ray's hidden end that `hideKoef` can bring back.
constexpr float kMostRegained = 0.1f;

}  // namespace

void AimRenderer::Describe(Fields<AimRenderer>& fields) {
  fields.Add("leftSpriteRenderer", &AimRenderer::leftSpriteRenderer).Required();
  fields.Add("leftLineRenderer", &AimRenderer::leftLineRenderer).Required();
  fields.Add("rightSpriteRenderer", &AimRenderer::rightSpriteRenderer).Required();
  fields.Add("rightLineRenderer", &AimRenderer::rightLineRenderer).Required();
}

void AimRenderer::OverrideGeometryForAngle(float angle, float length, float minWidth,
                                           float opaquePart, float hideKoef) {
  // Each side takes half the width and half the angle, in degrees: an angle of 30 turns the left
  // ray by -15 and the right one by 15.
  leftSpriteRenderer->SetLocalPose(-kRight * (minWidth / 2), Euler(0, -angle / 2, 0));
  rightSpriteRenderer->SetLocalPose(kRight * (minWidth / 2), Euler(0, angle / 2, 0));

  // With opaquePart 0.6 and hideKoef 1 the hidden part is 0.4, so the ray covers 0.6 of the
  // length. With hideKoef 0 it is 0.4 * 0.9 = 0.36, and the ray covers 0.64.
  const float hiddenPart = (1 - opaquePart) * (1 - kMostRegained * (1 - hideKoef));
  const std::array ray{kZero, kForward * (length * (1 - hiddenPart))};
  leftLineRenderer->SetPoints(ray);
  rightLineRenderer->SetPoints(ray);
}

void AimRenderer::SetColor(Color color) {
  leftLineRenderer->SetColors(color, color.WithAlpha(0));
  rightLineRenderer->SetColors(color, color.WithAlpha(0));
}

void FirearmAim::Describe(Fields<FirearmAim>& fields) {
  BaseAim::Describe(fields);
  fields.Add("aimRendererPrefab", &FirearmAim::aimRendererPrefab).Required();
  fields.Add("minWidth", &FirearmAim::minWidth);
  fields.Add("opaquePart", &FirearmAim::opaquePart);
  fields.Add("regressionRate", &FirearmAim::regressionRate);
}

void FirearmAim::SetAimActive(bool active, Weapon& boundWeapon) {
  BaseAim::SetAimActive(active, boundWeapon);
  if (active && !aimRenderer) {
    aimRenderer = Instantiate(*aimRendererPrefab, &boundWeapon.ShootingAnchor());
    const BulletFlySettings& fly = boundWeapon.GetBulletFlySettings();
    aimRenderer->OverrideGeometryForAngle(fly.horizontalAngleDispersion, fly.distance, minWidth,
                                          opaquePart, regressionRate);
    // SetActive has no effect while there is no renderer, so a new one must be given its color
    // here.
    SetActive(IsActive());
  }
  if (aimRenderer) aimRenderer->Object().SetActive(active);
}

// The argument is ignored: this just recolors, and SetAimActive does the showing and hiding.
void FirearmAim::SetActive(bool) {
  if (aimRenderer) aimRenderer->SetColor(CurrentColor());
}

}  // namespace holdout
