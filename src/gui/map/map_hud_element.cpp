/*
 * Draws the full map and keeps its markers in step with the world. SetMapHandler supplies the
 * bounds that every conversion relies on, so it has to come before RunFlight, and it also hides
 * the flight markers. Each update then moves the plane, the player and, outside a flight, the
 * zone. The spawner reference doubles as the sign that a flight is running: RunFlight sets it and
 * StopFlight clears it.
 */
#include "gui/map/map_hud_element.h"

#include "characters/character.h"
#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/map/map_projection.h"
#include "match/location/location.h"
#include "match/location/location_manager.h"
#include "match/plane/air_plane_spawner.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

void MapHUDElement::Describe(Fields<MapHUDElement>& fields) {
  BaseHUDElement::Describe(fields);
  fields.Add("airPlanePointer", &MapHUDElement::airPlanePointer).Required();
  fields.Add("playerPointer", &MapHUDElement::playerPointer).Required();
  fields.Add("deployPoint", &MapHUDElement::deployPoint).Required();
  fields.Add("miniMapContent", &MapHUDElement::miniMapContent).Required();
  fields.Add("currentCircle", &MapHUDElement::currentCircle).Required();
  fields.Add("zoneMask", &MapHUDElement::zoneMask).Required();
  fields.Add("zoneImage", &MapHUDElement::zoneImage).Required();
  fields.Add("lineImage", &MapHUDElement::lineImage).Required();
  fields.Add("mapSizePixels", &MapHUDElement::mapSizePixels);
  fields.Handler("MapHUDElement_OnClick", &MapHUDElement::MapHUDElement_OnClick);
}

void MapHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  Object().SetAsLastSibling();
  // Updates at once, so the map does not open with markers left from its last showing.
  OnUpdate();
}

void MapHUDElement::SetMapHandler(const IMiniMapHandler& handler) {
  mapBounds = handler.MapBounds();
  killZoneController = handler.GetKillZoneController();
  playerPointer->SetActive(false);
  ShowFlight(false);
}

void MapHUDElement::SetCharacter(Character& value) { playerTransform = value.Object(); }

// The pointer's angle follows from the plane's yaw: a yaw of 30 turns it to -120.
void MapHUDElement::RunFlight(SceneObject& planeTransform, Vec3 deployTargetPosition) {
  airPlaneTransform = planeTransform;
  airPlaneSpawner = LocationManager::CurrentLocation()->GetAirPlaneSpawner();
  // The plane flies along its right axis.
  airPlanePointer->SetLocalEulerAngles({0, 0, -90 - planeTransform.LocalEulerAngles().y});
  // Kept in map coordinates because UpdatePlane draws the route line to it on every update.
  deployTarget = GetMapPosition(deployTargetPosition);
  deployPoint->SetLocalPosition(deployTarget);
  // Hidden for the flight, during which OnUpdate leaves the zone alone.
  currentCircle->Object().SetActive(false);
  ShowFlight(true);
  UpdatePlane();
}

void MapHUDElement::StopFlight() {
  airPlaneSpawner = nullptr;
  currentCircle->Object().SetActive(true);
  ShowFlight(false);
}

void MapHUDElement::ShowFlight(bool show) {
  airPlanePointer->SetActive(show);
  deployPoint->SetActive(show);
  lineImage->Object().SetActive(show);
}

Vec3 MapHUDElement::GetMapPosition(Vec3 world) const {
  const Vec2 size = miniMapContent->Size();
  // PointOnMap counts from the bottom left, so half the size is taken off: on a 1000 by 800
  // picture, (250, 600) becomes (-250, 200).
  return {PointOnMap(mapBounds, size, world) - size / 2.0f, 0};
}

void MapHUDElement::MapHUDElement_OnClick() {
  // During a flight the click is ignored until the player's object is active.
  if (airPlaneSpawner && !IsPlayerOnTheMap()) return;

  using enum HUDElementType;
  GUIManager& gui = ManagerInstance();
  gui.HideHUDElementByType(Map);
  for (HUDElementType type : {MiniMap, Statistic}) gui.ShowHUDElementByType(type);

  // Without a living character the minimap and statistics return, but the controls stay hidden.
  if (!playerTransform || playerTransform->GetComponent<Character>()->IsDead()) return;
  for (HUDElementType type : {SocialButtons, SwitchStick, Input, Backpack}) {
    gui.ShowHUDElementByType(type);
  }
}

void MapHUDElement::OnUpdate() {
  UpdatePlane();
  UpdatePlayer();
  if (!airPlaneSpawner) UpdateZone();
}

void MapHUDElement::UpdatePlane() {
  if (!airPlaneTransform) return;
  const Vec3 position = GetMapPosition(airPlaneTransform->Position());
  airPlanePointer->SetLocalPosition(position);
  StretchBetween(*lineImage, position, deployTarget);
}

void MapHUDElement::UpdatePlayer() {
  // Runs on each update, so the pointer appears and vanishes with the player's object.
  playerPointer->SetActive(IsPlayerOnTheMap());
  if (!IsPlayerOnTheMap()) return;
  playerPointer->SetLocalPosition(GetMapPosition(playerTransform->Position()));
  PointAlong(*playerPointer, *playerTransform);
}

void MapHUDElement::UpdateZone() {
  const KillZoneStage* stage =
      killZoneController ? killZoneController->CurrentZoneStage() : nullptr;
  // Without a controller or a current stage, the circle keeps its last place and size.
  if (stage == nullptr) return;

  // The diameter in pixels, used for both sides: a radius of 256 on a map 2048 wide and a picture
  // 1024 wide gives 1024 * 256 / 2048 * 2 = 256.
  const Vec2 size{mapSizePixels.x * stage->CurrentRadius() / mapBounds.size.x * 2};
  const Vec3 centre = GetMapPosition(stage->CurrentPosition());
  for (RectTransform* circle : {currentCircle.Get(), zoneMask.Get()}) {
    circle->SetSize(size);
    circle->Object().SetLocalPosition(centre);
  }
  // Cancels the mask's own shift so that the picture inside stays aligned with the map: a mask at
  // (100, 50) needs its image at (-100, -50).
  zoneImage->SetLocalPosition(-centre);
}

}  // namespace holdout
