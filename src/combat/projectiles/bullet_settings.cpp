/*
 * Binds the content names for the layers that projectiles ignore and for the two bullet effects,
 * one for allies and one for enemies.
 */
#include "combat/projectiles/bullet_settings.h"

#include "characters/effects/vfx.h"
#include "engine/content/fields.h"

namespace holdout {

void BulletCollisionSettings::Describe(Fields<BulletCollisionSettings>& fields) {
  fields.Add("bulletIgnoreLayers", &BulletCollisionSettings::bulletIgnoreLayers);
}

void BulletColors::Describe(Fields<BulletColors>& fields) {
  fields.Add("allyBulletVFX", &BulletColors::allyBulletVFX);
  fields.Add("enemyBulletVFX", &BulletColors::enemyBulletVFX);
}

}  // namespace holdout
