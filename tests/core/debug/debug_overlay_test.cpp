/*
 * Starts a live match with debugging on at several screen shapes and checks that the debug
 * switches and the frame rate counter do not overlap the controls of the match. It works on the
 * widget list of the driver, telling overlays from controls by path and text.
 */
#include <gtest/gtest.h>

#include "support/test_match.h"

namespace holdout {
namespace {

bool IsMatchControl(const Driver::Widget& widget, Vec2 screen) {
  // The aim area and other screen-filling layers lie under everything.
  const float area = widget.rectangle.width * widget.rectangle.height;
  // A control has to be smaller than a quarter of the screen, which is 230400 square units at 1280
  // by 720.
  return widget.path.starts_with("Gui/HUD/") && area < screen.x * screen.y / 4;
}

TEST(DebugOverlay, ItsSwitchesAndTheFrameRateLeaveTheMatchControlsFreeOnEveryShape) {
  for (const auto& [width, height] :
       {std::pair{1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1080}}) {
    DriverOptions options;
    options.game.debug = true;
    options.game.width = width;
    options.game.height = height;
    TestMatch match({.live = true}, std::move(options));
    match.Press({600, 400}, PointerId(MouseButton::Right));
    match.Release(PointerId(MouseButton::Right));

    const std::vector<Driver::Widget> widgets = match.Widgets();
    int overlays = 0;
    for (const Driver::Widget& overlay : widgets) {
      const bool isOurs = overlay.text.starts_with("HIDE ") || overlay.text.ends_with(" FPS");
      if (overlay.path != "DebugGui" || !isOurs) continue;
      ++overlays;
      for (const Driver::Widget& control : widgets) {
        if (!IsMatchControl(control, Vec2(width, height))) continue;
        EXPECT_FALSE(overlay.rectangle.Overlaps(control.rectangle))
            << overlay.text << " covers " << control.path << " at " << width << "x" << height;
      }
    }
    // Without this count the test would also pass if no overlay had been found at all.
    EXPECT_EQ(overlays, 4) << width << "x" << height;
  }
}

}  // namespace
}  // namespace holdout
