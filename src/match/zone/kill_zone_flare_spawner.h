#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

class KillZoneController;
class VFX;

/// Lets flares rise from the unsafe ground round the player.
class KillZoneFlareSpawner final : public BaseBehaviour {
 public:
  static void Describe(Fields<KillZoneFlareSpawner>& fields);

  void SetTransformToFollow(SceneObject* value) { transformToFollow = value; }

 private:
  struct SquareInfo {
    Vec2 centerPoint;  ///< From the followed object, along x and z.
    float residualTime;
  };

  void OnCreate() override;
  void OnUpdate() override;

  float DrawWait() const;
  void Flare(const SquareInfo& square);

  Vec2 squareSize{1, 1};
  Vec2 flareSpawnFieldSize{0, 0};
  Vec2 residualTimeRange{0, 0};  ///< Seconds between the flares of one square.
  Ref<VFX> vfxPrefab;
  Ref<KillZoneController> killZoneController;

  Ref<SceneObject> transformToFollow;
  std::vector<SquareInfo> squareInfos;
};

}  // namespace holdout
