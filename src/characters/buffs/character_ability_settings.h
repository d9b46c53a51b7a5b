/*
 * Plain data with one static method, Describe, which lists the members by key.
 */
#pragma once

namespace holdout {

// A declaration is enough for the reference that Describe takes; its body needs the full template
// from fields.h.
template <class T>
class Fields;

/// A designer's sheet of the abilities' figures. The weapons read their own templates, not this.
struct CharacterAbilitySettings {
  static void Describe(Fields<CharacterAbilitySettings>& fields);

  // The starting zeros give a sheet that nobody has filled in defined values instead of
  // indeterminate ones.
  int shurikenNumber = 0;
  float shurikenDamage = 0;
  float shurikenAngleOfAttack = 0;
  float shurikenAttackDistance = 0;
  float healingSpeakerArea = 0;
  float healingSpeakerLifetime = 0;
  float healingAmountPerSecond = 0;
  float danceSpeakerAttackDistance = 0;
  float danceSpeakerArea = 0;
  float danceSpeakerLifetime = 0;
  float danceSpeakerDamagePerSecond = 0;
  float flameAreaArea = 0;
  float flameAreaLifetime = 0;
  float flameAreaDamagePerSecond = 0;
  float baseballDashAttackDistance = 0;
  float baseballDashDamage = 0;
  float turretArea = 0;
  float turretLifetime = 0;
  float turretAttackInterruption = 0;
  // A count, yet stored as a float, so fractions are possible.
  float turretAttackBulletsCount = 0;
  float turretAttackBulletDamage = 0;
  float unicornCannonDamage = 0;
  float unicornCannonAttackDistance = 0;
  float sharkTrapActivationArea = 0;
  float sharkTrapDamage = 0;
  float sharkDamageArea = 0;
};

}  // namespace holdout
