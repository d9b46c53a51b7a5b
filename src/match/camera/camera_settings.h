#pragma once

#include <vector>

#include "engine/math/curve.h"

namespace holdout {

template <class T>
class Fields;

/// Which of the match camera's tunings is in use.
struct CameraSettings {
  enum class CameraType { Default = 0, Shooter2_5D = 1, Shooter2D = 2, Shooter3D = 3 };

  static void Describe(Fields<CameraSettings>& fields);

  CameraType typeOfCamera = CameraType::Default;
};

/// One tuning of the match camera. Speeds are per second unless they say otherwise.
struct TransformFollowerSettings {
  /// A band of heights. Its curves run from 0 at its top to 1 at its bottom.
  struct InAirCameraPositions {
    static void Describe(Fields<InAirCameraPositions>& fields);

    Curve distanceCurve;
    Curve angleCurve;
    float maxHeight = 0;
  };

  static void Describe(Fields<TransformFollowerSettings>& fields);

  Curve curve;  ///< Eases every zoom.
  float timeOfZoomAnimation = 1;
  float zoomSpeed = 20;  ///< Of the chase on the ground.
  float movingZoom = 0;
  float maxOffset = 0;  ///< How far it looks ahead of a moving character.
  float defaultOffsetSpeed = 1;
  Vec3 rotationOffset = kZero;
  float deathZoom = 0;
  float switchCameraMovingSpeed = 0;  ///< Per frame.
  float switchCameraCountdown = 0;
  Vec2 maxYOffset{0, 0};  ///< The least and the most that it looks ahead along z.
  Vec3 victoryTargetZoom = kZero;

  float minInAirHeight = 2.22f;
  /// From the highest down. The ground view is where the last one ends.
  std::vector<InAirCameraPositions> inAirCameraPositionsList;
  float defaultCameraFieldOfView = 0;
  float maxCameraDeltaFieldOfView = 0;
  Curve perspectiveByAccelerationCurve;   ///< Field of view by dive.
  Curve cameraOffsetByAccelerationCurve;  ///< Extra distance by dive.
  float maxFallAccelerationDeltaOffset = 0;
  float afterLandingOffsetSpeed = 7;
};

}  // namespace holdout
