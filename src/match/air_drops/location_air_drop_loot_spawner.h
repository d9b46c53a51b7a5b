#pragma once

#include <limits>
#include <optional>

#include "core/behaviour/base_behaviour.h"
#include "engine/scene/layers.h"
#include "match/zone/kill_zone_stage.h"

namespace holdout {

class LocationAirDrop;

/// Sends a crate down at intervals, onto open ground in the part of the map that will stay safe.
class LocationAirDropLootSpawner final : public BaseBehaviour {
 public:
  static void Describe(Fields<LocationAirDropLootSpawner>& fields);

  /// That of the loaded map, or null.
  static LocationAirDropLootSpawner* Instance();

  /// Starts the clock: the first crate comes one period later.
  void Initialize();
  bool ShouldSpawn() const;
  /// Null when the circle has no free spot.
  LocationAirDrop* Spawn();
  /// Open, walkable ground on the map, inside the circle shown and inside the circle as it will be
  /// when the crate lands, at the height the crate starts from.
  std::optional<Vec3> GetSpawnPosition() const;
  bool PositionIsReachable(Vec3 point) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  std::optional<Vec3> LandingPoint(Vec3 candidate, const KillZoneStage& stage) const;
  /// That of a crate that comes down onto `ground`.
  KillZoneStage::Circle CircleAtTouchdown(Vec3 ground, const KillZoneStage& stage) const;

  float minBorderDistance = 10;  ///< From the edge of the safe circle.
  float spawnHeight = 10;
  float spawnRate = 30;  ///< Seconds.
  float radiusGroundCheck = 1.5f;
  float correctionDistanceValue = 0.5f;  ///< The step of the search along a line.
  float correctionAngleValue = 10;       ///< The turn from one line to the next.
  Ref<SceneObject> lootAnchor;
  Ref<LocationAirDrop> lootPrefab;
  LayerMask obstacleMasks;

  float spawnTime = std::numeric_limits<float>::infinity();
};

}  // namespace holdout
