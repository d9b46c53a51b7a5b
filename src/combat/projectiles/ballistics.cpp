/*
 * Finds the elevation and speed that carry a lob through a target. Solve first tries the fixed
 * start speed and looks for an angle within the limits; if there is none, it fixes the default
 * angle and derives the speed instead.
 */
#include "combat/projectiles/ballistics.h"

namespace holdout {
namespace {

/// Solves dy = dx tan θ − g dx² / (2 v² cos² θ) for elevations up to 45°. As a quadratic in sin 2θ
/// it has no answer for a target at the very height of the start.
std::optional<float> LowAngle(double dx, double dy, double gravity,
                              const BulletFlySettings& settings) {
  const double speedSquared = settings.startSpeed * settings.startSpeed;
  const double rise = dy * speedSquared;
  const double run = dx * speedSquared;
  const double drop = -rise - dx * dx * gravity;
  // The cosine below divides by `rise`. A start speed of zero also leaves here, which keeps `a`
  // above zero.
  if (rise == 0) return std::nullopt;

  const double a = rise * rise + run * run;
  const double b = 2 * drop * run;
  const double discriminant = b * b - 4 * a * (drop * drop - rise * rise);
  if (discriminant < 0) return std::nullopt;

  for (const double root : {std::sqrt(discriminant), -std::sqrt(discriminant)}) {
    const double sine = (root - b) / (2 * a);
    const double cosine = (drop + run * sine) / rise;
    const float angle = static_cast<float>(std::asin(sine)) / 2 * kRadToDeg;
    // The arcsine folds angles past 90° back: a 2θ of 120° has the sine of 60° and would pass for
    // an elevation of 30°. Its negative cosine gives it away.
    if (cosine >= 0 && Lob::IsVerticalAngleAvailable(angle, settings)) return angle;
  }
  return std::nullopt;
}

}  // namespace

Lob Lob::Solve(Vec3 start, Vec3 target, float gravity, const BulletFlySettings& settings) {
  const float dx = Length(Flat(target - start));
  const float dy = target.y - start.y;
  if (const std::optional<float> angle = LowAngle(dx, dy, gravity, settings)) {
    return {*angle, settings.startSpeed};
  }
  const float angle = settings.verticalDefaultAngle;
  return {angle, GetStartSpeed(angle, dx, dy, gravity, settings)};
}

float Lob::GetStartSpeed(float angle, float dx, float dy, float gravity,
                         const BulletFlySettings& settings) {
  // How far a straight line at this angle passes above the target, which gravity must make up. At
  // 45°, 10 away and level, with gravity 9.8, the fall is 10, the time about 1.43 and the speed
  // about 9.9.
  const float fall = std::tan(angle * kDegToRad) * dx - dy;
  if (fall <= 0 || gravity <= 0) return settings.startSpeed;
  const float time = std::sqrt(2 * fall / gravity);
  return dx / (time * std::cos(angle * kDegToRad));
}

bool Lob::IsVerticalAngleAvailable(float angle, const BulletFlySettings& settings) {
  return settings.verticalMinAngle <= angle && angle <= settings.verticalMaxAngle;
}

float Lob::HeightAt(float dx, float gravity) const {
  if (speed == 0) return 0;
  const float time = dx / (speed * std::cos(angle * kDegToRad));
  return dx * std::tan(angle * kDegToRad) - gravity * time * time / 2;
}

}  // namespace holdout
