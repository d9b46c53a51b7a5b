/*
 * Binds the settings to their names in content: the list and each entry's map picture are marked
 * as required, the scene name is not.
 */
#include "match/location/locations_settings.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"

namespace holdout {

void LocationsSettings::LocationParameters::Describe(Fields<LocationParameters>& fields) {
  fields.Add("scene", &LocationParameters::scene);
  fields.Add("locationMap", &LocationParameters::locationMap).Required();
}

void LocationsSettings::Describe(Fields<LocationsSettings>& fields) {
  fields.Add("locationsParameters", &LocationsSettings::locationsParameters).Required();
}

}  // namespace holdout
