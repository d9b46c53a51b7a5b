/*
 * Checks how anchors, pivots, margins and sizes become screen rectangles, and how these hold up
 * when the screen, the parent or the position changes. Authored values are in canvas units and
 * ScreenRect is in pixels, so the two differ once a test resizes the screen and the canvas scales.
 */
#include "engine/render/frame/camera.h"
#include "engine/ui/ui_test_app.h"

namespace holdout {
namespace {

// Notes its width at creation and again at each change, so the record shows both that the size was
// known from the start and that no change was reported twice.
class SizeWatcher final : public Component {
 public:
  void OnCreate() override { OnRectChanged(); }
  void OnRectChanged() override { widths.push_back(GetComponent<RectTransform>()->Width()); }

  std::vector<float> widths;
};

TEST(RectTransform, PlacesWhatIsAuthored) {
  // Margins run left, bottom, right, top: 1920 - 10 - 30 = 1880 wide and 1080 - 20 - 40 = 1020
  // high. Without a pivot the rectangle lies inside its anchor. The last case anchors to x 480 to
  // 960 and y 0 to 540, then takes 10 off each side.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {0, 0, 1920, 1080}},
      {R"({ "margin": [10, 20, 30, 40] })", {10, 20, 1880, 1020}},
      {R"({ "size": [200, 100] })", {860, 490, 200, 100}},
      {R"({ "anchor": "top-right", "position": [-30, -30], "size": 100 })", {1790, 950, 100, 100}},
      {R"({ "anchor": "left", "pivot": "center", "size": 100 })", {-50, 490, 100, 100}},
      {R"({ "anchor": "stretch-top", "size": 80, "margin": 20 })", {20, 1000, 1880, 80}},
      {R"({ "anchor": [0.25, 0, 0.5, 0.5], "pivot": "top-left", "margin": 10 })",
       {490, 10, 460, 520}},
  };
  for (const auto& [fields, expected] : cases) {
    UiTestApp app;
    app.Add(fmt::format(R"({{ "components": {{ "RectTransform": {} }} }})", fields));
    EXPECT_THAT(app.RectOf("Widget"),
                IsRect(expected.x, expected.y, expected.width, expected.height))
        << fields;
  }
}

TEST(RectTransform, FollowsTheScreenAndKnowsItsSizeFromTheStart) {
  UiTestApp app;
  TypeRegistry::Current().Add<SizeWatcher>();
  auto& watcher = app.Add<SizeWatcher>(R"({
    "components": { "SizeWatcher": {}, "RectTransform": {} },
    "children": { "Corner": { "components": { "RectTransform": { "anchor": "top-right", "size": 100 } } } }
  })");

  // The smaller of the two ratios sets the scale: 540 / 1080 = 0.5 here, making the canvas 1260 /
  // 0.5 = 2520 wide. At 960 by 720 it is the width's 0.5, and the canvas is 1920 wide again.
  Screen::SetSize(1260, 540);
  app.Step();
  EXPECT_THAT(app.RectOf("Corner"), IsRect(1210, 490, 50, 50));
  Screen::SetSize(960, 720);
  app.Step();
  EXPECT_THAT(app.RectOf("Corner"), IsRect(910, 670, 50, 50));
  EXPECT_THAT(watcher.widths, testing::ElementsAre(1920, 2520, 1920));
}

TEST(RectTransform, KeepsItsPlaceWhenMovedCopiedOrTakenOutAndPutBack) {
  UiTestApp app;
  auto& rect = app.Add<RectTransform>(
      R"({ "components": { "RectTransform": { "anchor": "stretch-top", "size": 80, "margin": 20 } } })");
  // Local positions count from the parent's centre, 540 below the top anchor, so 500 becomes an
  // anchored -40 and the bottom lies at 1080 - 40 - 80 = 960.
  rect.Object().SetLocalPosition({0, 500, 0});
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, -40));
  EXPECT_THAT(Instantiate(rect, app.canvas).ScreenRect(), IsRect(20, 960, 1880, 80));

  rect.Object().SetParent(nullptr);
  rect.Object().SetParent(app.canvas);
  EXPECT_THAT(rect.ScreenRect(), IsRect(20, 960, 1880, 80));
}

TEST(RectTransform, TakesUpItsAnchorsWhenFirstGivenAParent) {
  UiTestApp app;
  auto& rect = app.Make<RectTransform>(
      R"({ "components": { "RectTransform": { "anchor": "bottom-left", "position": 10, "size": 50 } } })");
  // Made without a parent, it had nothing to anchor to. LocalPose lets the authored offset of 10
  // count from the canvas corner.
  rect.Object().SetParent(app.canvas, Keep::LocalPose);
  EXPECT_THAT(rect.ScreenRect(), IsRect(10, 10, 50, 50));
}

TEST(Canvas, KeepsItsCameraInLineWithItsWidgets) {
  UiTestApp app;
  SceneObject& root = app.Make(R"({ "children": {
    "Eye": { "components": { "Camera": { "enabled": false } } },
    "Canvas": { "components": { "Canvas": { "camera": "Eye" } },
                "children": { "Pin": { "components": { "RectTransform": { "size": 20 } } } } } } })");
  Screen::SetSize(960, 720);
  app.Step();

  SceneObject& pin = *root.FindDescendant("Pin");
  // A world point taken from the camera must land on the same pixel as the widget put there. At
  // scale 0.5 the pin is 10 pixels wide, so its corner is 5 short of the point.
  pin.SetPosition(root.GetComponentInChildren<Camera>()->ScreenToWorldPoint({100, 600, 30}));
  EXPECT_THAT(RectTransform::Of(pin).ScreenRect(), IsRect(95, 595, 10, 10));
}

}  // namespace
}  // namespace holdout
