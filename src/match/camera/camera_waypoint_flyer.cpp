/*
 * Moves the game camera along a closed loop of anchors, blending position and rotation from the
 * current waypoint to the next. Each update advances the fraction of the leg covered, steps the
 * index once the leg is done, and then poses the camera between whichever pair is current.
 */
#include "match/camera/camera_waypoint_flyer.h"

#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "match/game_manager.h"

namespace holdout {

void CameraWaypointFlyer::WaypointDef::Describe(Fields<WaypointDef>& fields) {
  fields.Add("anchor", &WaypointDef::anchor).Required();
  fields.Add("isInstantEnter", &WaypointDef::isInstantEnter);
  fields.Add("speed", &WaypointDef::speed);
}

void CameraWaypointFlyer::Describe(Fields<CameraWaypointFlyer>& fields) {
  fields.Add("waypoints", &CameraWaypointFlyer::waypoints).Required();
}

const CameraWaypointFlyer::WaypointDef& CameraWaypointFlyer::Next() const {
  return waypoints.at((currentWaypointIdx + 1) % waypoints.size());
}

void CameraWaypointFlyer::OnUpdate() {
  const float length = Distance(Current().anchor->Position(), Next().anchor->Position());
  // Dividing by the length turns speed into a fraction of the leg: 5 units per second over 20
  // units adds 0.025 in 0.1 s. Anchors at the same spot finish the leg at once, which avoids a
  // division by zero.
  sectorProgress += length > 0 ? CustomDeltaTime() * Next().speed / length : 1;
  if (sectorProgress >= 1 || Next().isInstantEnter) {
    currentWaypointIdx = (currentWaypointIdx + 1) % waypoints.size();
    // Any overshoot is dropped, so a new leg starts exactly at its anchor.
    sectorProgress = 0;
  }

  const SceneObject& from = *Current().anchor;
  const SceneObject& to = *Next().anchor;
  GameManager::Instance().CameraInstance().Object().SetPose(
      Lerp(from.Position(), to.Position(), sectorProgress),
      Slerp(from.Rotation(), to.Rotation(), sectorProgress));
}

}  // namespace holdout
