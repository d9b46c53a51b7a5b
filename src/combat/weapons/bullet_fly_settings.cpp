/*
 * Ties each content name to the member that holds it, so that a weapon's ballistics can be set
 * from content. The strings are the contract with that content: renaming a member is harmless,
 * renaming its string is not. No field is marked as required.
 */
#include "combat/weapons/bullet_fly_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void BulletFlySettings::Describe(Fields<BulletFlySettings>& fields) {
  fields.Add("distance", &BulletFlySettings::distance);
  fields.Add("startSpeed", &BulletFlySettings::startSpeed);
  fields.Add("horizontalAngleDispersion", &BulletFlySettings::horizontalAngleDispersion);
  fields.Add("relativeAngleForAutoAttack", &BulletFlySettings::relativeAngleForAutoAttack);
  fields.Add("minAngleForAutoAttack", &BulletFlySettings::minAngleForAutoAttack);
  fields.Add("isEvenDispersion", &BulletFlySettings::isEvenDispersion);
  fields.Add("isCommonDispersion", &BulletFlySettings::isCommonDispersion);
  fields.Add("verticalMinAngle", &BulletFlySettings::verticalMinAngle);
  fields.Add("verticalMaxAngle", &BulletFlySettings::verticalMaxAngle);
  fields.Add("verticalDefaultAngle", &BulletFlySettings::verticalDefaultAngle);
}

}  // namespace holdout
