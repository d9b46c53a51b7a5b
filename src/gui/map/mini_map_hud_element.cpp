/*
 * Keeps a scrolling map picture centred on a followed character as far as its edges allow, and
 * draws the zone over it. Initialize supplies the picture, the map's bounds and the zone
 * controller. Changes of scale and Show both end in OnUpdate, which scrolls the picture first and
 * then places the pointer, circle and line by where it lies.
 */
#include "gui/map/mini_map_hud_element.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gui/framework/gui_manager.h"
#include "gui/map/map_projection.h"
#include "match/location/i_mini_map_handler.h"
#include "match/zone/kill_zone_controller.h"

namespace holdout {

void MiniMapHUDElement::Describe(Fields<MiniMapHUDElement>& fields) {
  using Self = MiniMapHUDElement;
  BaseHUDElement::Describe(fields);
  fields.Add("miniMap", &Self::miniMap).Required();
  fields.Add("miniMapContent", &Self::miniMapContent).Required();
  fields.Add("pointer", &Self::pointer).Required();
  fields.Add("currentCircle", &Self::currentCircle).Required();
  fields.Add("lineImage", &Self::lineImage).Required();
  fields.Add("miniMapDefaultScale", &Self::miniMapDefaultScale);
  fields.Handler("IncreaseMiniMapZoom", &Self::IncreaseMiniMapZoom);
  fields.Handler("DecreaseMiniMapZoom", &Self::DecreaseMiniMapZoom);
  fields.Handler("MiniMapHUDElement_OnClick", &Self::MiniMapHUDElement_OnClick);
}

// The sprite and bounds go in before the scale: SetMiniMapScale does nothing without a sprite, and
// the OnUpdate it calls projects through mapBounds.
void MiniMapHUDElement::Initialize(const IMiniMapHandler& handler) {
  miniMapContent->SetSprite(handler.MiniMapSprite());
  mapBounds = handler.MapBounds();
  killZoneController = handler.GetKillZoneController();
  SetMiniMapScale(miniMapDefaultScale);
}

void MiniMapHUDElement::ResetMapHandler() {
  miniMapContent->SetSprite(nullptr);
  killZoneController = nullptr;
}

void MiniMapHUDElement::Show(bool animated) {
  BaseHUDElement::Show(animated);
  const SceneObject& counters =
      ManagerInstance().GetHUDElementByType(HUDElementType::Statistic).Object();
  // Going last first takes this element out from before the counters, so their index is the slot
  // just below them. From [map, A, counters] it goes to [A, counters, map], then index 1 gives [A,
  // map, counters].
  Object().SetAsLastSibling();
  Object().SetSiblingIndex(counters.SiblingIndex());
  OnUpdate();
}

void MiniMapHUDElement::SetMiniMapScale(Vec2 value) {
  if (!miniMapContent->GetSprite()) return;
  miniMapScale = value;
  miniMapContent->GetRectTransform().SetSize(miniMapContent->GetSprite()->Size() * value);
  OnUpdate();
}

// A step that breaks a limit is dropped whole, not cut short. With a 1000 wide sprite and a 250
// wide window, 0.4 to 0.3 leaves 300 and passes, but 0.2 would leave 200 and is refused.
// SetMiniMapScale checks neither limit.
void MiniMapHUDElement::Zoom(float step) {
  const Vec2 scale = miniMapScale + step;
  const Vec2 pictureSize = miniMapContent->GetRectTransform().Size() * scale / miniMapScale;
  const bool fillsWindow = pictureSize.x >= miniMap->Width() && pictureSize.y >= miniMap->Height();
  if (fillsWindow && scale.x <= kMaxScale) SetMiniMapScale(scale);
}

void MiniMapHUDElement::HideHud() {
  using enum HUDElementType;
  for (HUDElementType type : {MiniMap, Statistic, SocialButtons, SwitchStick, Input, Backpack}) {
    ManagerInstance().HideHUDElementByType(type);
  }
}

void MiniMapHUDElement::MiniMapHUDElement_OnClick() {
  ManagerInstance().ShowHUDElementByType(HUDElementType::Map);
  HideHud();
}

Vec2 MiniMapHUDElement::GetMiniMapPosition(Vec3 world) const {
  const Vec2 pictureSize = miniMapContent->GetRectTransform().Size();
  const Vec2 maxScroll = pictureSize - miniMap->Size();
  // Puts the place mid-window, then clamps. For a picture of 1000 and a window of 200, a place at
  // 300 scrolls by 200, one at 50 by 0 and one at 980 by 800.
  const Vec2 scroll = PointOnMap(mapBounds, pictureSize, world) - miniMap->Size() / 2.0f;
  return -Vec2(Clamp(scroll.x, 0, maxScroll.x), Clamp(scroll.y, 0, maxScroll.y));
}

Vec2 MiniMapHUDElement::GetWindowPosition(Vec3 world) const {
  const Vec2 corner = miniMapContent->Object().LocalPosition();
  return corner + PointOnMap(mapBounds, miniMapContent->GetRectTransform().Size(), world);
}

void MiniMapHUDElement::OnUpdate() {
  if (!characterTransform) return;
  const Vec3 position = characterTransform->Position();
  // This must come before the calls of GetWindowPosition, which read where the picture lies now.
  miniMapContent->GetRectTransform().SetAnchoredPosition(GetMiniMapPosition(position));
  // Near the map's edge the picture stops scrolling, so the pointer has to leave the middle.
  pointer->SetLocalPosition({GetWindowPosition(position), 0});
  PointAlong(*pointer, *characterTransform);
  UpdateZone(position);
}

void MiniMapHUDElement::UpdateZone(Vec3 characterPosition) {
  const KillZoneStage* stage =
      killZoneController ? killZoneController->CurrentZoneStage() : nullptr;
  const bool hasToMove =
      stage != nullptr && !killZoneController->IsPositionInSaveZone(characterPosition);
  currentCircle->Object().SetActive(stage != nullptr);
  lineImage->Object().SetActive(hasToMove);
  if (stage == nullptr) return;

  const float pictureWidth = miniMapContent->GetRectTransform().Width();
  // The radius as a share of the map's width, doubled to a diameter: 100 on a map 1000 wide, in a
  // picture of 500, gives 100.
  currentCircle->SetSize(Vec2(pictureWidth * stage->CurrentRadius() / mapBounds.size.x * 2));
  currentCircle->Object().SetLocalPosition({GetWindowPosition(stage->CurrentPosition()), 0});
  if (!hasToMove) return;

  const KillZoneStage::ZoneStageState next = stage->State();
  const Vec3 outwards = Normalized(Flat(characterPosition - next.targetPosition));
  // The line leads to the rim of the stage's target circle, not of the circle drawn above. With
  // the target at the origin, radius 50 and the character at x = 200, it ends at x = 50.
  const Vec3 nearestSafePlace = next.targetPosition + outwards * next.targetRadius;
  StretchBetween(*lineImage, GetWindowPosition(characterPosition),
                 GetWindowPosition(nearestSafePlace));
}

}  // namespace holdout
