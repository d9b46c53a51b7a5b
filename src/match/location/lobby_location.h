#pragma once

#include "core/behaviour/base_behaviour.h"
#include "match/location/i_mini_map_handler.h"

namespace holdout {

class MeshRenderer;
class NavMeshSurface;

/// The root of a map with no zone and no loot: one piece of ground to wait on.
class LobbyLocation final : public BaseBehaviour, public IMiniMapHandler {
 public:
  static void Describe(Fields<LobbyLocation>& fields);

  const std::shared_ptr<Sprite>& MiniMapSprite() const override { return miniMapImage; }
  Bounds MapBounds() const override;
  KillZoneController* GetKillZoneController() const override { return nullptr; }

  Vec3 GroundSize() const { return MapBounds().size; }
  Vec3 GroundExtents() const { return MapBounds().Extents(); }
  /// In this object's own x and z.
  Rect GroundRect() const;
  bool IsContainsPoint(Vec3 point) const;

  void BuildNavMesh();
  /// A random point within the navigable extents, if possible one that can be walked on.
  Vec3 GetSpawnedPostion() const;

 private:
  Ref<MeshRenderer> ground;
  Ref<NavMeshSurface> surface;
  std::shared_ptr<Sprite> miniMapImage;
  Ref<SceneObject> navigableExtentsMarker;
};

}  // namespace holdout
