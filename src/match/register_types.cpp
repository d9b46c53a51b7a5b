/*
 * Enters the match's types into the type registry through a single call, grouped by game and room,
 * map, zone, and camera.
 */
#include "match/register_types.h"

#include "engine/content/fields.h"
#include "match/camera/camera_settings.h"
#include "match/camera/camera_shake_activator.h"
#include "match/camera/camera_waypoint_flyer.h"
#include "match/camera/camera_zone_effect.h"
#include "match/camera/transform_follower.h"
#include "match/game_manager.h"
#include "match/games_enumerator.h"
#include "match/location/lobby_location.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/room/auto_characters_spawner.h"
#include "match/room/local_room.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_flare_spawner.h"
#include "match/zone/kill_zone_scaler.h"
#include "match/zone/shapes.h"

namespace holdout {

// Components and plain settings structs share the same lists: LocationsSettings stands beside
// Location. Its nested LocationParameters has a Describe of its own but no entry here. A type
// added to a list needs its header among the includes above.
void RegisterMatchTypes(TypeRegistry& types) {
  types.Add<GameManager, GamesEnumerator, LocalRoom, AutoCharactersSpawner>();
  types.Add<LocationManager, LocationsSettings, Location, LocationChunk, LobbyLocation>();
  types.Add<KillZoneController, KillZoneConfig, KillZoneScaler, KillZoneFlareSpawner, CircleShape,
            RectangleShape>();
  types.Add<TransformFollower, CameraSettings, TransformFollowerSettings, CameraShake,
            CameraShakeActivator, CameraZoneEffect, CameraWaypointFlyer>();
}

}  // namespace holdout
