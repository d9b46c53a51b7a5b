#include "match/world/register_types.h"

#include "engine/content/fields.h"
#include "match/plane/air_plane.h"
#include "match/plane/air_plane_spawner.h"
#include "match/world/bush.h"
#include "match/world/bush_set.h"
#include "match/world/destroyable_obstacle.h"
#include "match/world/dissected_wall.h"
#include "match/world/dissection_force_curves.h"
#include "match/world/door.h"
#include "match/world/explode_damage.h"
#include "match/world/explosion_hider.h"
#include "match/world/explosive_health_controller.h"
#include "match/world/freezer.h"
#include "match/world/house.h"
#include "match/world/house_health.h"
#include "match/world/location_trigger_hider.h"
#include "match/world/physic_dissection_controller.h"
#include "match/world/spot_collector.h"
#include "match/world/terrain_triggers.h"
#include "match/world/waving_health_controller.h"
#include "match/world/waving_stuff.h"

namespace holdout {

void RegisterWorldTypes(TypeRegistry& types) {
  types.Add<House, HouseHealth, Door, DoorTrigger, LocationTriggerHider, SpotCollector>();
  types.Add<Bush, BushSet, Leaves, Water, Freezer, WavingStuff, WavingHealthController>();
  types.Add<ExplosiveHealthController, ExplodeDamage, ExplosionHider, DestroyableObstacle>();
  types.Add<DissectedWall, PhysicDissectionController, DissectionForceCurves>();
  types.Add<AirPlane, AirPlaneSpawner>();
}

}  // namespace holdout
