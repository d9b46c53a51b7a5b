#pragma once

#include <memory>

#include "core/behaviour/base_behaviour.h"
#include "core/utility/serializable_dictionary.h"
#include "match/camera/camera_settings.h"

namespace holdout {

class Camera;

using TransformFollowerByType =
    SerializableDictionary<CameraSettings::CameraType, std::shared_ptr<TransformFollowerSettings>>;

/// The match camera: it rides behind the glider, chases the player on the ground, and after a
/// death moves on to someone still alive.
class TransformFollower final : public BaseBehaviour {
 public:
  static void Describe(Fields<TransformFollower>& fields);

  /// Takes up the tuning in use and its plain ground view.
  void Initialize();

  SceneObject* TransformToTrack() const { return transformToTrack; }
  void SetTransformToTrack(SceneObject* value) { transformToTrack = value; }

  // The drop

  bool InAir() const { return inAir; }
  void SwitchAirMode(bool isInAir);
  /// `appliedOffset` is how hard the player dives, from -1 to 1.
  void ApplyOnAccelerationCameraState(float appliedOffset);

  // Zoom

  /// The held weapon's factor; indoors it waits until the player steps out.
  void ChangeInitialZoom(float factor);
  /// True indoors, where the view ignores the weapon.
  void SwitchInitialZoom(bool isInitialZoom);
  void SetZoom(float zoom);
  void PlayVictoryZooming();
  void ResetCamera();
  /// Looks ahead of a moving character.
  void MovingZoom(bool isMoving, Vec3 movingDirection);
  void SetShakeOffset(Vec3 offset) { eventShakeOffset = offset; }

  // Spectating

  /// The followed character has died. Gives whom the camera will move on to.
  SceneObject* EnableDeathState(SceneObject* killer, bool isMine);

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  void UpdateCameraRelativePosition(float deltaTime);
  const TransformFollowerSettings::InAirCameraPositions& GetCurrentInAirCameraPositions(
      float height);
  float GetInAirCameraPositionsProgress(float height) const;
  Quat Tilt(float angle) const;

  void ApplyInitialCameraFieldOfView(float deltaTime);
  void Chase(float deltaTime);
  void ZoomTo(Vec3 zoom);
  Vec3 OutdoorZoom() const;
  void AnimateZoom(float deltaTime);

  void UpdateSpectating(float deltaTime);
  void SwitchCamera();
  void FlyToNewTarget();
  SceneObject* GetClosestTarget() const;

  Ref<Camera> currentCamera;
  std::shared_ptr<CameraSettings> cameraSettings;
  TransformFollowerByType transformFollowersSettings;

  std::shared_ptr<TransformFollowerSettings> settings;
  Ref<SceneObject> transformToTrack;

  // Each zoom is the way from the followed object to the camera.
  Vec3 delta = kZero;
  Vec3 initialZoom = kZero;
  Vec3 currentInitialZoom = kZero;  ///< With the weapon's factor.
  Vec3 startZoom = kZero;
  Vec3 finalZoom = kZero;
  Vec3 currentZoom = kZero;
  float animationTime = 0;
  bool isInHouse = false;

  bool characterIsMoving = false;
  Vec3 currentOffSet = kZero;
  Vec3 targetOffSet = kZero;
  Vec3 eventShakeOffset = kZero;
  bool isJustLanded = false;

  bool inAir = false;
  size_t currentInAirCameraPositionsIndex = 0;
  float cameraFieldOfView = 1;
  float fallAccelerationTargetOffset = 0;
  float fallAccelerationOffset = 0;

  bool isSpectating = false;
  Ref<SceneObject> newTarget;
  bool movingToNewTarget = false;
  float currentSwitchCountDown = 0;
};

}  // namespace holdout
