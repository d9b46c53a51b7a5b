#include "match/air_drops/location_air_drop_loot_spawner.h"

#include "core/debug/custom_debug.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/system/app_state.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "match/air_drops/location_air_drop.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {
namespace {

constexpr float kWalkableTolerance = 1;

struct CurrentSpawner {
  Ref<LocationAirDropLootSpawner> spawner;
};

}  // namespace

void LocationAirDropLootSpawner::Describe(Fields<LocationAirDropLootSpawner>& fields) {
  using Self = LocationAirDropLootSpawner;
  fields.Add("minBorderDistance", &Self::minBorderDistance);
  fields.Add("spawnHeight", &Self::spawnHeight);
  fields.Add("spawnRate", &Self::spawnRate);
  fields.Add("radiusGroundCheck", &Self::radiusGroundCheck);
  fields.Add("correctionDistanceValue", &Self::correctionDistanceValue);
  fields.Add("correctionAngleValue", &Self::correctionAngleValue);
  fields.Add("lootAnchor", &Self::lootAnchor).Required();
  fields.Add("lootPrefab", &Self::lootPrefab).Required();
  fields.Add("obstacleMasks", &Self::obstacleMasks);
}

LocationAirDropLootSpawner* LocationAirDropLootSpawner::Instance() {
  return AppState<CurrentSpawner>().spawner;
}

void LocationAirDropLootSpawner::OnCreate() { AppState<CurrentSpawner>().spawner = this; }

void LocationAirDropLootSpawner::Initialize() { spawnTime = Time::Now() + spawnRate; }

bool LocationAirDropLootSpawner::ShouldSpawn() const { return Time::Now() >= spawnTime; }

void LocationAirDropLootSpawner::OnUpdate() {
  if (ShouldSpawn()) Spawn();
}

LocationAirDrop& LocationAirDropLootSpawner::Spawn() {
  Initialize();
  return Instantiate(*lootPrefab, GetSpawnPosition(), kNoRotation, lootAnchor);
}

bool LocationAirDropLootSpawner::PositionIsReachable(Vec3 point) const {
  return !Physics::CheckSphere(Flat(point), radiusGroundCheck, obstacleMasks) &&
         NavMesh::SamplePosition(Flat(point), kWalkableTolerance, NavMesh::kWalkable);
}

// The first line is searched across the whole circle, which uses up the probes; every later one is
// tried at the rim only.
Vec3 LocationAirDropLootSpawner::GetSpawnPosition() const {
  const Ref<Location> location = LocationManager::CurrentLocation();
  const KillZoneStage& stage = *location->GetKillZoneController()->CurrentZoneStage();
  const Vec3 center = Flat(stage.State().targetPosition) + kUp * spawnHeight;
  const float range = Random::Range(0.0f, stage.CurrentRadius() - minBorderDistance);
  const float firstHeading = Random::Range(0, 360);
  const float maxProbes = 2 * range / correctionDistanceValue;

  int probes = 0;
  Vec3 candidate = center;
  for (int line = 0; line <= 360 / correctionAngleValue; ++line) {
    const Vec3 outwards = AngleAxis(firstHeading - line * correctionAngleValue, kUp) * kForward;
    float distance = range;
    do {
      candidate = center + outwards * distance;
      if (PositionIsReachable(candidate)) return candidate;
      distance -= correctionDistanceValue;
    } while (++probes <= maxProbes);
  }
  CustomDebug::Log("NO PLACE FOR AIRDROP");
  return candidate;
}

}  // namespace holdout
