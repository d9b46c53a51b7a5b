/*
 * Runs a match map: it builds the navigation mesh on creation, registers itself as the current
 * location and updates the bushes in each frame. ActivateLocation later places the loot and turns
 * on the zone, and StartPlayersFlight sends the plane. Map queries rest on mapShape, while spawn
 * points and the flight rest on the navigable marker.
 */
#include "match/location/location.h"

#include "characters/widgets/match_hud.h"
#include "combat/loot/placement/loot_location_config.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/time.h"
#include "gui/map/map_hud_element.h"
#include "match/air_drops/location_air_drop_loot_spawner.h"
#include "match/location/location_manager.h"
#include "match/location/spawn_points.h"
#include "match/plane/air_plane_spawner.h"
#include "match/world/plants/bushes_handler.h"
#include "match/world/shore.h"
#include "match/zone/kill_zone_controller.h"
#include "match/zone/kill_zone_flare_spawner.h"
#include "match/zone/shapes.h"
#include "progression/missions/missions_controller.h"
#include "progression/missions/pickups/daily_quest_items.h"

namespace holdout {

void Location::Describe(Fields<Location>& fields) {
  fields.Add("killZoneController", &Location::killZoneController).Required();
  fields.Add("killZoneFlareSpawner", &Location::killZoneFlareSpawner).Required();
  fields.Add("airPlaneSpawner", &Location::airPlaneSpawner);
  fields.Add("chunksRoot", &Location::chunksRoot);
  fields.Add("lootRoot", &Location::lootRoot).Required();
  fields.Add("vfxsRoot", &Location::vfxsRoot).Required();
  fields.Add("lootCratesRoot", &Location::lootCratesRoot).Required();
  fields.Add("rawLootRoot", &Location::rawLootRoot).Required();
  fields.Add("dailyQuestItemsContainer", &Location::dailyQuestItemsContainer).Required();
  fields.Add("lootConfig", &Location::lootConfig).Required();
  fields.Add("mapShape", &Location::mapShape).Required();
  fields.Add("miniMapImage", &Location::miniMapImage).Required();
  fields.Add("navMeshSurface", &Location::navMeshSurface).Required();
  fields.Add("navigableExtentsMarker", &Location::navigableExtentsMarker).Required();
}

Location::Location() = default;
// Defined here, where BushesHandler is a complete type, as destroying the handler through its
// smart pointer requires.
Location::~Location() = default;

void Location::OnCreate() {
  bushesHandler = std::make_unique<BushesHandler>();
  // The shore's line keeps the sea out of the mesh, so that nobody is sent or put out there.
  Shore* shore = GetComponentInChildren<Shore>();
  // A map without a shore passes an empty outline.
  navMeshSurface->BuildNavMesh(shore != nullptr ? shore->Raise(MapBounds()) : Outline{});
  // Comes last, so whoever fetches the current location finds its mesh built and its bushes
  // handler in place.
  LocationManager::Instance().SetCurrentLocation(*this);
}

void Location::OnUpdate() { bushesHandler->CustomUpdate(Time::Delta()); }

void Location::ActivateLocation() {
  CreateLoot();
  // Air drops are optional: without a spawner the step is skipped.
  if (auto* airDrops = LocationAirDropLootSpawner::Instance()) airDrops->Initialize();
  killZoneController->SetEnabled(true);
  // Gives the map this location as its source while the map itself stays closed.
  Hud<MapHUDElement>(HUDElementType::Map).SetMapHandler(*this);
  HideHud(HUDElementType::Map);
}

void Location::CreateLoot() {
  // Comes before the spawning below, so that the quest items are up to date when they are placed.
  MissionsController::Instance().TryToUpdateDailyQuestItemsInLocation();
  lootConfig->SpawnLootCrates(*lootRoot, *lootCratesRoot);
  lootConfig->SpawnRawLoot(*lootRoot, *rawLootRoot);
  lootConfig->SpawnDailyQuestItems(dailyQuestItemsContainer->GetDailyQuestItemPositions());
}

void Location::StartPlayersFlight() {
  airPlaneSpawner->Spawn(airPlaneSpawner->GetSpawnPosition(*navigableExtentsMarker));
}

Bounds Location::MapBounds() const {
  const Vec2 size = mapShape->Size();
  // The shape's second dimension becomes z and the height is zero: 200 by 100 gives a size of
  // (200, 0, 100).
  return {mapShape->Position(), {size.x, 0, size.y}};
}

bool Location::IsOnMap(Vec3 point) const {
  const Bounds bounds = MapBounds();
  // The bounds have no height, so the point is moved to their level first; otherwise one above or
  // below the map would count as off it.
  return bounds.Contains({point.x, bounds.center.y, point.z});
}

Vec3 Location::GetPosition(Vec3 normalizedPosition) const {
  const Bounds bounds = MapBounds();
  // Works on each axis: on a map 200 wide centred on 0, an x of 0.25 gives -100 + 50 = -50. The y
  // given has no effect, because the bounds are flat.
  return bounds.Min() + bounds.size * normalizedPosition;
}

Vec3 Location::GetSpawnedPostion() const {
  // The marker's local scale is read as the size of the area. The point is not tested against the
  // navigation mesh.
  return navigableExtentsMarker->Position() + RandomPointIn(navigableExtentsMarker->LocalScale());
}

}  // namespace holdout
