#pragma once

#include "combat/weapons/bullet_fly_settings.h"
#include "engine/math/math.h"

namespace holdout {

/// How to throw something so that it passes through a target. Angles are elevations in degrees.
/// Lobbed bullets fly by it and their aim draws it, so the two always agree.
struct Lob {
  /// The low arc at the settings' speed if that lies within their limits; otherwise their default
  /// angle, at whatever speed gets there.
  static Lob Solve(Vec3 start, Vec3 target, float gravity, const BulletFlySettings& settings);
  /// The speed that reaches a point `dx` away and `dy` up; the settings' own when none does.
  static float GetStartSpeed(float angle, float dx, float dy, float gravity,
                             const BulletFlySettings& settings);
  static bool IsVerticalAngleAvailable(float angle, const BulletFlySettings& settings);

  /// Above the start, after `dx` along the ground.
  float HeightAt(float dx, float gravity) const;

  float angle = 0;
  float speed = 0;
};

}  // namespace holdout
