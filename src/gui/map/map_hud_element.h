#pragma once

#include "gui/framework/base_hud_element.h"

namespace holdout {

class AirPlaneSpawner;
class Character;
class IMiniMapHandler;
class KillZoneController;
class RectTransform;

/// The whole map, with the player, the zone and, while it flies, the drop plane's route.
class MapHUDElement final : public BaseHUDElement {
 public:
  static void Describe(Fields<MapHUDElement>& fields);

  void Show(bool animated) override;
  void SetMapHandler(const IMiniMapHandler& handler);
  void SetCharacter(Character& value);

  void RunFlight(SceneObject& planeTransform, Vec3 deployTargetPosition);
  void StopFlight();

  /// From the middle of the picture.
  Vec3 GetMapPosition(Vec3 world) const;
  /// Back to the minimap, unless the player is still aboard the plane.
  void MapHUDElement_OnClick();

 private:
  void OnUpdate() override;
  bool IsPlayerOnTheMap() const { return playerTransform && playerTransform->IsActive(); }
  void ShowFlight(bool show);
  void UpdatePlane();
  void UpdatePlayer();
  void UpdateZone();

  Ref<SceneObject> airPlanePointer;
  Ref<SceneObject> playerPointer;
  Ref<SceneObject> deployPoint;
  Ref<RectTransform> miniMapContent;
  Ref<RectTransform> currentCircle;
  Ref<RectTransform> zoneMask;
  Ref<SceneObject> zoneImage;  ///< The safe part of the picture, inside the mask.
  Ref<RectTransform> lineImage;
  Vec2 mapSizePixels{1024, 748};

  Ref<SceneObject> airPlaneTransform;
  Ref<SceneObject> playerTransform;
  Ref<AirPlaneSpawner> airPlaneSpawner;  ///< Set while a flight runs.
  Ref<KillZoneController> killZoneController;
  Bounds mapBounds{kZero, kOne};
  Vec3 deployTarget = kZero;
};

}  // namespace holdout
