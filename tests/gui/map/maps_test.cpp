/*
 * Reads the two in-match maps through the screen boxes of their parts and checks them against
 * places in the world. A marker's box is turned back into world units, so a drawn position can be
 * compared with the pose that was set. The full map is also opened and closed, alive and dead, to
 * see which HUD elements come back.
 */
#include <gtest/gtest.h>

#include "characters/character.h"
#include "engine/ui/rect_transform.h"
#include "gui/hud_probe.h"
#include "gui/map/map_hud_element.h"
#include "gui/map/mini_map_hud_element.h"
#include "match/zone/kill_zone_controller.h"
#include "support/test_match.h"

namespace holdout {

namespace {

// The name must exist below the map, as the search result is dereferenced unchecked.
RectTransform& PartOf(const Component& map, std::string_view name) {
  return RectTransform::Of(*map.Object().FindDescendant(name));
}

/// Where the marker is on the picture, in the world's units from its middle.
Vec2 PlaceOf(const Component& map, std::string_view marker) {
  // The picture spans 160 by 120 units, so a marker a quarter of its width right of the middle
  // gives x = 40 at any zoom.
  const Rect picture = PartOf(map, "Picture").ScreenRect();
  const Vec2 point = PartOf(map, marker).ScreenRect().Center();
  return (point - picture.Center()) / picture.Size() * Vec2(160, 120);
}

TEST(MiniMap, ShowsPlayerAndZoneInTheirPlacesAtAnyZoomAndAtTheEdge) {
  TestMatch match;
  auto& map = match.Find<MiniMapHUDElement>();
  SceneObject& walker = SceneObject::Create("Walker");
  map.ApplyCharacterTransform(&walker);
  const KillZoneStage& zone = *match.Zone().CurrentZoneStage();
  const Vec3 centre = zone.CurrentPosition();

  // The picture's edges lie at 80 and 60, so the second place is two units from both. Each pass
  // also zooms in one step further.
  for (const Vec2& place : {Vec2(10, -5), Vec2(-78, 58)}) {
    walker.SetPose({place.x, 0, place.y}, Euler(0, 90, 0));
    match.Click("ZoomIn");

    EXPECT_LT(Distance(PlaceOf(map, "Pointer"), place), 0.1f);
    EXPECT_LT(Distance(PlaceOf(map, "Zone"), {centre.x, centre.z}), 0.1f);
    EXPECT_NEAR(PartOf(map, "Zone").Width() / PartOf(map, "Picture").Width(),
                zone.CurrentRadius() * 2 / 160, 0.001f);
  }
  // Yaw and the picture's z angle turn opposite ways, so 90 becomes 360 - 90 = 270.
  EXPECT_NEAR(PartOf(map, "Pointer").Object().EulerAngles().z, 270, 0.1f);
  EXPECT_NEAR(PartOf(map, "Picture").AnchoredPosition().x, 0, 0.01f);

  for (int press = 0; press < 20; ++press) map.DecreaseMiniMapZoom();
  EXPECT_GE(PartOf(map, "Picture").Height(), PartOf(map, "Window").Height());
}

TEST(FullMap, TakesThePlaceOfTheHudAndGivesTheControlsBackOnlyToTheLiving) {
  TestMatch match({.dropPoint = {4, 0, -2}});

  match.Click("OpenMap");
  EXPECT_FALSE(match.Has("InputHUDElement"));
  EXPECT_LT(Distance(PlaceOf(match.Find<MapHUDElement>(), "Player"), {4, -2}), 0.5f);
  // The places are named as on the lobby's map, and a tap on a name closes the map too.
  EXPECT_EQ(TextOf(match, "Places/Harbour"), "Harbour");
  match.Click("Places/Village");
  EXPECT_TRUE(match.Has("InputHUDElement"));

  match.Click("OpenMap");
  // The map is still open when the player dies, and the click further down closes it.
  match.Kill(*match.player, &match.AddBot({7, 0, -2}));
  match.Until("AfterDeathNotificationHUDElement");
  match.Click(Vec2(600, 300));
  EXPECT_TRUE(match.Has("MiniMapHUDElement"));
  EXPECT_FALSE(match.Has("InputHUDElement"));
  EXPECT_FALSE(match.Has("BackpackHUDElement"));
}

}  // namespace

}  // namespace holdout
