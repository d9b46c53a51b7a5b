#pragma once

#include <vector>

#include "core/behaviour/base_behaviour.h"

namespace holdout {

/// Flies the game camera round a loop of waypoints, for filming.
class CameraWaypointFlyer final : public BaseBehaviour {
 public:
  struct WaypointDef {
    static void Describe(Fields<WaypointDef>& fields);

    Ref<SceneObject> anchor;
    bool isInstantEnter = false;  ///< The camera cuts to it.
    float speed = 0;              ///< On the way to it, in units per second.
  };

  static void Describe(Fields<CameraWaypointFlyer>& fields);

 private:
  void OnUpdate() override;
  const WaypointDef& Current() const { return waypoints.at(currentWaypointIdx); }
  const WaypointDef& Next() const;

  std::vector<WaypointDef> waypoints;

  size_t currentWaypointIdx = 0;
  float sectorProgress = 0;
};

}  // namespace holdout
