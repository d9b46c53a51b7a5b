#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace holdout {

class VFX;

/// What one family of projectiles passes through.
struct BulletCollisionSettings {
  static void Describe(Fields<BulletCollisionSettings>& fields);

  LayerMask bulletIgnoreLayers;
};

/// A pair of effects that tell the player's bullets from the bots'.
struct BulletColors {
  static void Describe(Fields<BulletColors>& fields);

  Ref<VFX> allyBulletVFX;
  Ref<VFX> enemyBulletVFX;
};

}  // namespace holdout
