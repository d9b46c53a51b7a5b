/*
 * Gives UI tests an engine with a canvas of known size, plus helpers that add widgets, feed input
 * and read rectangles. The helpers that add widgets or feed input also run a frame, so a caller
 * can check layout and handlers straight away.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/test_app.h"

namespace holdout {

/// The engine with one canvas, on a screen where a unit is a pixel until the test resizes it.
class UiTestApp : public TestApp {
 public:
  UiTestApp() {
    // Set before the canvas is made, so that its first size is the full 1920 by 1080.
    Screen::SetSize(1920, 1080);
    canvas = Make(R"({ "components": { "Canvas": {} } })", "Canvas");
  }

  SceneObject& Add(std::string_view json, std::string_view name = "Widget") {
    SceneObject& object = Instantiate(Content::TemplateFromText(json, name), canvas);
    Step();
    return object;
  }
  template <class T>
  T& Add(std::string_view json) {
    // The search covers children too, so a test can ask for a component deep in the authored tree.
    return *Ref(Add(json).GetComponentInChildren<T>(true));
  }

  /// The pixels of the first object of that name.
  Rect RectOf(std::string_view name) const {
    return RectTransform::Of(*Ref(canvas->FindDescendant(name))).ScreenRect();
  }

  void Press(Vec2 point, int pointer = 0) {
    InputFeed::Press(pointer, point);
    Step();
  }
  void Move(Vec2 point, int pointer = 0) {
    InputFeed::Move(pointer, point);
    Step();
  }
  void Release(int pointer = 0) {
    InputFeed::Release(pointer);
    Step();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  // Both changes fall in one frame, whereas tapping a point takes two.
  void Tap(Key key) {
    InputFeed::SetKey(key, true);
    InputFeed::SetKey(key, false);
    Step();
  }

  Ref<SceneObject> canvas;
};

// The centre just while the screen is 1920 by 1080.
inline constexpr Vec2 kScreenCentre{960, 540};

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << fmt::format("is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
  // The errors in corner and size are added together and must stay under a hundredth of a pixel.
  return Distance(arg.Min(), Vec2(x, y)) + Distance(arg.Size(), Vec2(width, height)) < 0.01f;
}

}  // namespace holdout
