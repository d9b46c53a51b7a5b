/*
 * Draws a line from the weapon's shooting anchor towards the aimed point, and a disc there as wide
 * as the blast. `SetAimActive` makes both objects the first time aiming starts and afterwards only
 * switches them. `UpdateAim` shapes the line, curved along a solved lob or flat, and places the
 * disc. The base class reports through `SetActive` when the colour has to change.
 */
#include "combat/aims/explosive_aim.h"

#include <array>

#include "combat/projectiles/ballistics.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_element.h"
#include "engine/content/fields.h"
#include "engine/effects/line_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace holdout {
namespace {

constexpr int kPointsCount = 20;

}  // namespace

void AimExplosionRenderer::Describe(Fields<AimExplosionRenderer>& fields) {
  fields.Add("explosionEpicenterSprite", &AimExplosionRenderer::explosionEpicenterSprite)
      .Required();
}

void AimExplosionRenderer::SetExplosionDiameter(float value) {
  // Skips rescaling when nothing changed, as `UpdateAim` sets the diameter on each call while
  // aiming.
  if (Approximately(explosionDiameter, value)) return;
  explosionDiameter = value;
  // Only the sprite's width counts, and both axes get the same scale: a width of 2 and a diameter
  // of 6 give 3.
  const float scale = value / explosionEpicenterSprite->Size().x;
  explosionEpicenterSprite->Object().SetLocalScale({scale, scale, 1});
}

void AimExplosionRenderer::SetColor(Color color) { explosionEpicenterSprite->SetColor(color); }

void ExplosiveAim::Describe(Fields<ExplosiveAim>& fields) {
  BaseAim::Describe(fields);
  fields.Add("lineToAimPrefab", &ExplosiveAim::lineToAimPrefab).Required();
  fields.Add("explosionRendererPrefab", &ExplosiveAim::explosionRendererPrefab).Required();
  fields.Add("gravity", &ExplosiveAim::gravity);
  fields.Add("isLineAsCurve", &ExplosiveAim::isLineAsCurve);
}

Quat ExplosiveAim::GetAimRotation(Vec3 start, Vec3 target) {
  const Vec3 way = target - start;
  // Rise against flat distance gives the pitch, negated for the turn about x: 3 up and 3 along
  // gives -45 degrees. With `atan2` a target straight above needs no special case.
  return Euler(-std::atan2(way.y, Length(Flat(way))) * kRadToDeg, 0, 0);
}

float ExplosiveAim::GetSectorAngle(float distance, float epicenterSize) {
  // Half the size against the distance gives half the angle, hence the doubling: a size of 2 at a
  // distance of 1 covers 90 degrees.
  return 2 * std::atan2(epicenterSize / 2, distance) * kRadToDeg;
}

float ExplosiveAim::GetStartAngle(Vec3 start, Vec3 target,
                                  const BulletFlySettings& settings) const {
  return Lob::Solve(start, target, gravity, settings).angle;
}

void ExplosiveAim::SetAimActive(bool active, Weapon& boundWeapon) {
  BaseAim::SetAimActive(active, boundWeapon);
  if (active && !lineToAim) {
    lineToAim = Instantiate(*lineToAimPrefab, &boundWeapon.ShootingAnchor());
    explosionRenderer = Instantiate(*explosionRendererPrefab, &boundWeapon.ShootingAnchor());
    // The base call above may have reported a change before there was a line to colour, so the
    // current colour is applied to the new objects here.
    SetActive(IsActive());
  }
  // Nothing to switch off if aiming has never started.
  if (!lineToAim) return;
  lineToAim->Object().SetActive(active);
  explosionRenderer->Object().SetActive(active);
}

void ExplosiveAim::UpdateAim(Weapon& boundWeapon, Vec3 position) {
  // The weapon may have come into the hand with the stick already held.
  if (!IsAiming()) return;
  SetPointToLineToAim(boundWeapon, position);
  // Only a straight line reads the anchor, and reading it moves the element on to its next one.
  if (!isLineAsCurve) position.y += boundWeapon.Elements().at(0)->BulletAnchor().Position().y;
  explosionRenderer->Object().SetPosition(position);
  explosionRenderer->SetExplosionDiameter(boundWeapon.GetDamageSettings().maxRadius * 2);
}

void ExplosiveAim::SetPointToLineToAim(Weapon& boundWeapon, Vec3 position) {
  // The line hangs under the shooting anchor, so the target is taken into the anchor's space and
  // the lob starts from zero.
  const Vec3 target = boundWeapon.ShootingAnchor().InverseTransformPoint(position);
  const Lob lob = Lob::Solve(kZero, target, gravity, boundWeapon.GetBulletFlySettings());

  std::array<Vec3, kPointsCount> points;
  for (int i = 0; i < kPointsCount; ++i) {
    // Steps run from 1/20 to 20/20 of the flat way, so the start is left out and the last point
    // reaches the target: 10 units away gives 0.5, 1 and so on up to 10.
    points[i] = Flat(target) * (static_cast<float>(i + 1) / kPointsCount);
    // The height depends on the flat distance, so the length has to be taken while the point's y
    // is still zero.
    if (isLineAsCurve) points[i].y = lob.HeightAt(Length(points[i]), gravity);
  }
  lineToAim->SetPoints(points);
}

void ExplosiveAim::SetActive(bool) {
  // The base class can call this before the first activation has made the line and the disc.
  if (!lineToAim) return;
  lineToAim->SetColors(CurrentColor(), CurrentColor());
  explosionRenderer->SetColor(CurrentColor());
}

}  // namespace holdout
