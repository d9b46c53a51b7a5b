/*
 * Asks the weapon whether it points at a character, at each `SetAimActive` and then by timer while
 * aiming, and hands changes of the answer to the subclass.
 */
#include "combat/aims/base_aim.h"

#include "combat/weapons/weapon.h"
#include "engine/content/fields.h"

namespace holdout {
namespace {

constexpr float kCheckInterval = 0.1f;

}  // namespace

void BaseAim::Describe(Fields<BaseAim>& fields) {
  fields.Add("defaultColor", &BaseAim::defaultColor);
  fields.Add("activeColor", &BaseAim::activeColor);
}

void BaseAim::SetAimActive(bool active, Weapon& boundWeapon) {
  isAiming = active;
  CheckAimState(boundWeapon);
  // Dropping the old timer ends the checks on the weapon it was bound to, also when aiming stops.
  checkStateTimer.reset();
  if (!active) return;
  checkStateTimer.emplace(kCheckInterval);
  checkStateTimer->Activate([this, weapon = Ref(&boundWeapon)] { CheckAimState(*weapon); }, true);
}

void BaseAim::CustomUpdate(float deltaTime) {
  if (checkStateTimer) checkStateTimer->CustomUpdate(deltaTime);
}

void BaseAim::CheckAimState(const Weapon& boundWeapon) {
  SetIsActive(boundWeapon.IsPointToCharacter());
}

void BaseAim::SetIsActive(bool value) {
  // Repeated answers end here, so `SetActive` runs only on a change.
  if (isActive == value) return;
  isActive = value;
  SetActive(value);
}

}  // namespace holdout
