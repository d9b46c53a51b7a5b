/*
 * Adds the falling crate and its spawner to the given registry in one call.
 */
#include "match/air_drops/register_types.h"

#include "engine/content/fields.h"
#include "match/air_drops/location_air_drop.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"

namespace holdout {

void RegisterAirDropTypes(TypeRegistry& types) {
  types.Add<LocationAirDrop, LocationAirDropLootSpawner>();
}

}  // namespace holdout
