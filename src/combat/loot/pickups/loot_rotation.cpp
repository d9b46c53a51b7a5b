/*
 * Turns the object on every update, converting radians a second to degrees for the elapsed time;
 * `isRotating` plays no part.
 */
#include "combat/loot/pickups/loot_rotation.h"

#include "engine/content/fields.h"

namespace holdout {

void LootRotation::Describe(Fields<LootRotation>& fields) {
  fields.Add("rotationSpeed", &LootRotation::rotationSpeed);
}

void LootRotation::OnUpdate() {
  Object().Rotate(kUp * (rotationSpeed * kRadToDeg * CustomDeltaTime()));
}

}  // namespace holdout
