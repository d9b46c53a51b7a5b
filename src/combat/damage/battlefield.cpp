/*
 * Looks up the current location on each call: bullets hang directly on its object, effects on its
 * separate VFX root.
 */
#include "combat/damage/battlefield.h"

#include "match/location/location.h"
#include "match/location/location_manager.h"

namespace holdout {

SceneObject* BulletsRoot() {
  Location* location = LocationManager::Instance().CurrentLocation();
  return location != nullptr ? &location->Object() : nullptr;
}

SceneObject* EffectsRoot() {
  Location* location = LocationManager::Instance().CurrentLocation();
  return location != nullptr ? &location->VFXsRoot() : nullptr;
}

}  // namespace holdout
