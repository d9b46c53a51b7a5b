/*
 * Ties each figure of the ability sheet to a text key through Fields, so that content can address
 * the figures by name. Key and member are separate: renaming a member leaves its key as it was,
 * while changing a key changes what content has to say. A new figure needs both its member in the
 * struct and a line here.
 */
#include "characters/buffs/character_ability_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void CharacterAbilitySettings::Describe(Fields<CharacterAbilitySettings>& fields) {
  using Self = CharacterAbilitySettings;
  // The member pointer carries the type along with the place. This figure is an int and the others
  // are floats, the turret's bullet count among them.
  fields.Add("shurikenNumber", &Self::shurikenNumber);
  fields.Add("shurikenDamage", &Self::shurikenDamage);
  fields.Add("shurikenAngleOfAttack", &Self::shurikenAngleOfAttack);
  fields.Add("shurikenAttackDistance", &Self::shurikenAttackDistance);
  fields.Add("healingSpeakerArea", &Self::healingSpeakerArea);
  fields.Add("healingSpeakerLifetime", &Self::healingSpeakerLifetime);
  fields.Add("healingAmountPerSecond", &Self::healingAmountPerSecond);
  fields.Add("danceSpeakerAttackDistance", &Self::danceSpeakerAttackDistance);
  fields.Add("danceSpeakerArea", &Self::danceSpeakerArea);
  fields.Add("danceSpeakerLifetime", &Self::danceSpeakerLifetime);
  fields.Add("danceSpeakerDamagePerSecond", &Self::danceSpeakerDamagePerSecond);
  fields.Add("flameAreaArea", &Self::flameAreaArea);
  fields.Add("flameAreaLifetime", &Self::flameAreaLifetime);
  fields.Add("flameAreaDamagePerSecond", &Self::flameAreaDamagePerSecond);
  fields.Add("baseballDashAttackDistance", &Self::baseballDashAttackDistance);
  fields.Add("baseballDashDamage", &Self::baseballDashDamage);
  fields.Add("turretArea", &Self::turretArea);
  fields.Add("turretLifetime", &Self::turretLifetime);
  fields.Add("turretAttackInterruption", &Self::turretAttackInterruption);
  fields.Add("turretAttackBulletsCount", &Self::turretAttackBulletsCount);
  fields.Add("turretAttackBulletDamage", &Self::turretAttackBulletDamage);
  fields.Add("unicornCannonDamage", &Self::unicornCannonDamage);
  fields.Add("unicornCannonAttackDistance", &Self::unicornCannonAttackDistance);
  fields.Add("sharkTrapActivationArea", &Self::sharkTrapActivationArea);
  fields.Add("sharkTrapDamage", &Self::sharkTrapDamage);
  fields.Add("sharkDamageArea", &Self::sharkDamageArea);
}

}  // namespace holdout
