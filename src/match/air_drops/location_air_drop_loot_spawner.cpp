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
/// Random points of the circle tried once every line has failed.
constexpr int kScatteredAttempts = 64;
/// Added to the fall: the crate comes down in a physics step, the circle moves frame by frame.
constexpr float kTouchdownLeeway = 0.25f;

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

LocationAirDrop* LocationAirDropLootSpawner::Spawn() {
  Initialize();
  // Better no crate this time than one in the sea or beyond the wall.
  const std::optional<Vec3> point = GetSpawnPosition();
  if (!point) return nullptr;
  return &Instantiate(*lootPrefab, *point, kNoRotation, lootAnchor);
}

bool LocationAirDropLootSpawner::PositionIsReachable(Vec3 point) const {
  return !Physics::CheckSphere(Flat(point), radiusGroundCheck, obstacleMasks) &&
         NavMesh::SamplePosition(Flat(point), kWalkableTolerance, NavMesh::kWalkable);
}

KillZoneStage::Circle LocationAirDropLootSpawner::CircleAtTouchdown(
    Vec3 ground, const KillZoneStage& stage) const {
  return stage.CircleAfter(lootPrefab->FallTime(spawnHeight - ground.y) + kTouchdownLeeway);
}

std::optional<Vec3> LocationAirDropLootSpawner::LandingPoint(Vec3 candidate,
                                                             const KillZoneStage& stage) const {
  // The crate comes down on the walkable point itself, not merely near one: a metre off the
  // shore is water. The sea beyond the drawn map can be walked too, but no map would show it.
  const std::optional<Vec3> ground =
      NavMesh::SamplePosition(Flat(candidate), kWalkableTolerance, NavMesh::kWalkable);
  if (!ground || !LocationManager::CurrentLocation()->IsOnMap(*ground)) return std::nullopt;
  const Vec3 point = Flat(*ground);
  // The circle moves while the crate falls. It moves in a straight line and narrows steadily, so
  // a point inside it both now and at touchdown is inside it all the way down. Every stage waits
  // for longer than a fall, so the next one cannot move it unforeseen.
  const KillZoneStage::Circle touchdown = CircleAtTouchdown(*ground, stage);
  const auto isInside = [&point](Vec3 center, float radius) {
    return Distance(point, Flat(center)) < radius;
  };
  if (!isInside(stage.CurrentPosition(), stage.CurrentRadius()) ||
      !isInside(touchdown.center, touchdown.radius)) {
    return std::nullopt;
  }
  if (Physics::CheckSphere(point, radiusGroundCheck, obstacleMasks)) return std::nullopt;
  return point + kUp * spawnHeight;
}

// The first line is searched across the whole circle, which uses up the probes; every later one is
// tried at the rim only. The lines run round the centre that the zone shrinks to, so they reach
// outside the circle shown; only a point inside it, and inside the circle as it will be when the
// crate lands, counts.
std::optional<Vec3> LocationAirDropLootSpawner::GetSpawnPosition() const {
  const Ref<Location> location = LocationManager::CurrentLocation();
  const KillZoneStage& stage = *location->GetKillZoneController()->CurrentZoneStage();
  const Vec3 center = Flat(stage.State().targetPosition) + kUp * spawnHeight;
  const float range = Random::Range(0.0f, stage.CurrentRadius() - minBorderDistance);
  const float firstHeading = Random::Range(0, 360);
  const float maxProbes = 2 * range / correctionDistanceValue;

  int probes = 0;
  for (int line = 0; line <= 360 / correctionAngleValue; ++line) {
    const Vec3 outwards = AngleAxis(firstHeading - line * correctionAngleValue, kUp) * kForward;
    float distance = range;
    do {
      if (auto point = LandingPoint(center + outwards * distance, stage)) return point;
      distance -= correctionDistanceValue;
    } while (++probes <= maxProbes);
  }
  // Houses, trees and the sea can fill every line; anywhere in the circle of the touchdown will do.
  const KillZoneStage::Circle touchdown = CircleAtTouchdown(kZero, stage);
  for (int attempt = 0; attempt < kScatteredAttempts; ++attempt) {
    const Vec2 offset = Random::InsideUnitCircle() * touchdown.radius;
    const Vec3 candidate = touchdown.center + Vec3{offset.x, 0, offset.y};
    if (auto point = LandingPoint(candidate, stage)) return point;
  }
  CustomDebug::Log("NO PLACE FOR AIRDROP");
  return std::nullopt;
}

}  // namespace holdout
