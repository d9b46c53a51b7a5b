#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"
#include "match/location/i_mini_map_handler.h"

namespace holdout {

class AirPlaneSpawner;
class BushesHandler;
class DailyQuestItemsContainer;
class KillZoneFlareSpawner;
class LootLocationConfig;
class NavMeshSurface;
class RectangleShape;

/// The root of the battle map, through which a match reaches everything on it.
class Location final : public BaseBehaviour, public IMiniMapHandler {
 public:
  static void Describe(Fields<Location>& fields);

  Location();
  ~Location() override;

  /// At the start of the match: lays out the loot and starts the air drops and the zone.
  void ActivateLocation();
  void CreateLoot();
  /// Sends the drop plane across the map.
  void StartPlayersFlight();

  /// The world point for an x and a z that run from 0 to 1 across the map.
  Vec3 GetPosition(Vec3 normalizedPosition) const;
  /// A random point within the navigable extents.
  Vec3 GetSpawnedPostion() const;

  const std::shared_ptr<Sprite>& MiniMapSprite() const override { return miniMapImage; }
  Bounds MapBounds() const override;
  /// Whether the map's picture shows that point; height does not count.
  bool IsOnMap(Vec3 point) const;
  /// Never null.
  KillZoneController* GetKillZoneController() const override { return killZoneController; }

  KillZoneFlareSpawner& GetKillZoneFlareSpawner() const { return *killZoneFlareSpawner; }
  AirPlaneSpawner* GetAirPlaneSpawner() const { return airPlaneSpawner; }
  DailyQuestItemsContainer& GetDailyQuestItemsContainer() const {
    return *dailyQuestItemsContainer;
  }
  BushesHandler& GetBushesHandler() const { return *bushesHandler; }

  SceneObject& ChunksRoot() const { return *chunksRoot; }
  /// The parent of all loot and crates.
  SceneObject& LootRoot() const { return *lootRoot; }
  SceneObject& VFXsRoot() const { return *vfxsRoot; }
  /// Its local scale's x and z are the size of the area over which bots drop.
  SceneObject& NavigableExtentsMarker() const { return *navigableExtentsMarker; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<KillZoneController> killZoneController;
  Ref<KillZoneFlareSpawner> killZoneFlareSpawner;
  Ref<AirPlaneSpawner> airPlaneSpawner;
  Ref<SceneObject> chunksRoot;
  Ref<SceneObject> lootRoot;
  Ref<SceneObject> vfxsRoot;
  Ref<SceneObject> lootCratesRoot;  ///< Its children are where crates may stand.
  Ref<SceneObject> rawLootRoot;     ///< Its children are where loose loot may lie.
  Ref<DailyQuestItemsContainer> dailyQuestItemsContainer;
  std::shared_ptr<LootLocationConfig> lootConfig;
  Ref<RectangleShape> mapShape;
  std::shared_ptr<Sprite> miniMapImage;
  Ref<NavMeshSurface> navMeshSurface;
  Ref<SceneObject> navigableExtentsMarker;

  std::unique_ptr<BushesHandler> bushesHandler;
};

/// Marks a piece of the map for its authors.
class LocationChunk final : public BaseBehaviour {};

}  // namespace holdout
