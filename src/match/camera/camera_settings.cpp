/*
 * Binds the camera tunings to the names by which content sets them; nothing is computed here. The
 * follower's settings hold a list of height bands, and each band describes its own fields.
 */
#include "match/camera/camera_settings.h"

#include "engine/content/fields.h"

namespace holdout {

void CameraSettings::Describe(Fields<CameraSettings>& fields) {
  // The enumerators carry explicit numbers, so a change of their order in the declaration does not
  // change their values.
  fields.Add("typeOfCamera", &CameraSettings::typeOfCamera);
}

// A band stores only its top, so where it ends has to come from outside the band. At maxHeight its
// curves are read at 0.
void TransformFollowerSettings::InAirCameraPositions::Describe(
    Fields<InAirCameraPositions>& fields) {
  fields.Add("distanceCurve", &InAirCameraPositions::distanceCurve);
  fields.Add("angleCurve", &InAirCameraPositions::angleCurve);
  fields.Add("maxHeight", &InAirCameraPositions::maxHeight);
}

// Each name is a string apart from the member pointer beside it, so renaming a member leaves the
// name in content as it was.
void TransformFollowerSettings::Describe(Fields<TransformFollowerSettings>& fields) {
  using Settings = TransformFollowerSettings;
  fields.Add("curve", &Settings::curve);
  fields.Add("timeOfZoomAnimation", &Settings::timeOfZoomAnimation);
  fields.Add("zoomSpeed", &Settings::zoomSpeed);
  fields.Add("movingZoom", &Settings::movingZoom);
  fields.Add("maxOffset", &Settings::maxOffset);
  fields.Add("defaultOffsetSpeed", &Settings::defaultOffsetSpeed);
  fields.Add("rotationOffset", &Settings::rotationOffset);
  fields.Add("deathZoom", &Settings::deathZoom);
  fields.Add("switchCameraMovingSpeed", &Settings::switchCameraMovingSpeed);
  fields.Add("switchCameraCountdown", &Settings::switchCameraCountdown);
  fields.Add("maxYOffset", &Settings::maxYOffset);
  fields.Add("victoryTargetZoom", &Settings::victoryTargetZoom);
  fields.Add("minInAirHeight", &Settings::minInAirHeight);
  // The ground view is taken from the end of the last band, so even a camera that stays low
  // depends on this list.
  fields.Add("inAirCameraPositionsList", &Settings::inAirCameraPositionsList).Required();
  fields.Add("defaultCameraFieldOfView", &Settings::defaultCameraFieldOfView);
  fields.Add("maxCameraDeltaFieldOfView", &Settings::maxCameraDeltaFieldOfView);
  fields.Add("perspectiveByAccelerationCurve", &Settings::perspectiveByAccelerationCurve);
  fields.Add("cameraOffsetByAccelerationCurve", &Settings::cameraOffsetByAccelerationCurve);
  fields.Add("maxFallAccelerationDeltaOffset", &Settings::maxFallAccelerationDeltaOffset);
  fields.Add("afterLandingOffsetSpeed", &Settings::afterLandingOffsetSpeed);
}

}  // namespace holdout
