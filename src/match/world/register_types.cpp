/*
 * Enters the map's component types in the registry that the caller passes in, over several calls
 * that all add to the same one. A type that refers to another does not bring it along:
 * WavingHealthController and the WavingStuff it shakes are each listed.
 */
#include "match/world/register_types.h"

#include "engine/content/fields.h"
#include "match/plane/air_plane.h"
#include "match/plane/air_plane_spawner.h"
#include "match/world/breakables/destroyable_obstacle.h"
#include "match/world/breakables/dissected_wall.h"
#include "match/world/breakables/dissection_force_curves.h"
#include "match/world/breakables/explode_damage.h"
#include "match/world/breakables/explosion_hider.h"
#include "match/world/breakables/explosive_health_controller.h"
#include "match/world/breakables/physic_dissection_controller.h"
#include "match/world/door.h"
#include "match/world/freezer.h"
#include "match/world/house.h"
#include "match/world/house_health.h"
#include "match/world/location_trigger_hider.h"
#include "match/world/plants/bush.h"
#include "match/world/plants/bush_set.h"
#include "match/world/plants/waving_health_controller.h"
#include "match/world/plants/waving_stuff.h"
#include "match/world/shore.h"
#include "match/world/spot_collector.h"
#include "match/world/terrain_triggers.h"

namespace holdout {

// A new component for the map needs its header included above and its name in one of these lists.
// Leaves and Water share a single header, so the includes do not match the names one to one.
void RegisterWorldTypes(TypeRegistry& types) {
  types.Add<House, HouseHealth, Door, DoorTrigger, LocationTriggerHider, SpotCollector>();
  types.Add<Bush, BushSet, Leaves, Water, Freezer, WavingStuff, WavingHealthController>();
  types.Add<ExplosiveHealthController, ExplodeDamage, ExplosionHider, DestroyableObstacle>();
  types.Add<DissectedWall, PhysicDissectionController, DissectionForceCurves>();
  types.Add<AirPlane, AirPlaneSpawner, Shore>();
}

}  // namespace holdout
