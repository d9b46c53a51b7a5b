/*
 * Checks how tweens run over time: delays, finish callbacks, styles, easing and reuse. Most tests
 * share a scale tween that begins at 0 and takes one second to reach 1, so the x scale can be read
 * as its progress. They start it, let the game wait and compare the scale, allowing for a frame or
 * two. The last test uses a game of its own, since it needs an extra component type whose method
 * content can name.
 */
#include "core/rendering/quads.h"
#include "core/tweens/camera_tweens.h"
#include "core/tweens/pose_tweens.h"
#include "core/tweens/tween_color.h"
#include "engine/content/fields.h"
#include "engine/render/frame/camera.h"
#include "engine/system/time.h"
#include "support/test_game.h"

namespace holdout {

struct Bell : Component {
  // Registers the method under a name, which is how the content text further down can refer to it.
  static void Describe(Fields<Bell>& fields) { fields.Handler("Ring", &Bell::Ring); }
  void Ring() { ++rings; }
  int rings = 0;
};

namespace {

constexpr float kFrameOrTwo = 0.04f;

class Tweens : public testing::Test {
 protected:
  float Scale() const { return tween.CurrentScale().x; }

  TestGame game{EmptyScene()};
  TweenScale& tween = game.Make<TweenScale>(
      R"({"components": {"TweenScale": {"shouldSetBeginStateAtStart": true}}})");
  int calls = 0;
  TweenCallback count = [this](Tweener&) { ++calls; };
};

TEST_F(Tweens, WaitRunOnRealTimeAndFinishOnce) {
  // The game clock stands still, yet the tween must advance, which shows that it runs on real
  // time.
  Time::SetScale(0);
  EXPECT_TRUE(tween.IsBeginStateSet());
  tween.SetEndState(0.5f, count);

  game.Wait(0.45f);
  EXPECT_EQ(Scale(), 0);
  // One second has passed in all, and the delay took half of it, so the tween is halfway.
  game.Wait(0.55f);
  EXPECT_NEAR(Scale(), 0.5f, kFrameOrTwo);
  game.Wait(2);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(tween.IsEndStateSet());
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AFinishCallbackMayReplaceItselfAndStartTheWayBack) {
  tween.SetEndState(0, [this](Tweener& finished) {
    // This replaces the callback that is still running. The total of 11 shows that the outer one
    // ran once and the inner one once.
    finished.SetBeginState(0, count);
    calls += 10;
  });
  game.Wait(3);
  EXPECT_TRUE(tween.IsBeginStateSet());
  EXPECT_EQ(calls, 11);
}

TEST_F(Tweens, JumpToTheirStateOnAnInactiveObject) {
  tween.Object().SetActive(false);
  // An inactive object would not be advanced frame by frame, so the end state and the callback
  // come at once, in spite of the delay of 5.
  tween.SetEndState(5, count);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, PingPongFiresTimedCallbacksOnlyOnTheWayUp) {
  tween.SetStyle(Tweener::Style::PingPong);
  tween.AddTimedCallback("half", 0.505f, count);
  tween.AddTimedCallback("half", 0.105f, count);
  tween.Play();

  game.Wait(1.75f);
  // One second up and 0.75 down leave 0.25. A second later the tween has turned at 0 and climbed
  // to 0.75.
  EXPECT_NEAR(Scale(), 0.25f, kFrameOrTwo);
  game.Wait(1);
  EXPECT_NEAR(Scale(), 0.75f, kFrameOrTwo);
  EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, LoopWrapsBackwardsToo) {
  tween.SetStyle(Tweener::Style::Loop);
  tween.Play(false);
  game.Wait(1.3f);
  // Running backwards from 0 wraps round to 1, so 1.3 seconds end at 1 - 0.3 = 0.7.
  EXPECT_NEAR(Scale(), 0.7f, kFrameOrTwo);
}

TEST_F(Tweens, ShapeTheFactor) {
  using enum Tweener::Method;
  // For example, easing in at 0.5 gives 1 - sin 45° = 0.2929, and the steeper form is its square,
  // 0.0858. The last case shows that a factor above 1 is clamped.
  const std::tuple<Tweener::Method, bool, float, float> cases[] = {
      {EaseIn, false, 0.5f, 0.2929f},
      {EaseIn, true, 0.5f, 0.0858f},
      {EaseOut, false, 0.5f, 0.7071f},
      {EaseOut, true, 0.5f, 0.9142f},
      {EaseInOut, false, 0.25f, 0.0908f},
      {EaseInOut, true, 0.25f, 0.0165f},
      {Linear, true, 1.5f, 1},
  };
  for (const auto& [method, steeper, factor, expected] : cases) {
    tween.SetMethod(method);
    tween.SetSteeperCurves(steeper);
    tween.Sample(factor, false);
    EXPECT_NEAR(Scale(), expected, 1e-4f) << EnumName(method) << steeper;
  }
}

TEST_F(Tweens, AStaticCallReusesTheTweenFromWhereItGot) {
  EXPECT_EQ(&TweenScale::SetScale(tween.Object(), Vec3(4), 1), &tween);
  game.Wait(0.5f);
  // The first call has got from 0 to 2 by now. The second starts there and is halfway to 1 after
  // half a second, at 1.5.
  TweenScale::SetScale(tween.Object(), Vec3(1), 1);
  game.Wait(0.5f);
  EXPECT_NEAR(Scale(), 1.5f, kFrameOrTwo);
}

TEST_F(Tweens, ColorChangesOnlyItsChannels) {
  auto& quad = game.Make<ColorQuad>(R"({"components": {"ColorQuad": {"tintColor": "#FF0000"}}})");
  // The mask lets through alpha alone, so the red stays and the blue is ignored. It is set before
  // the frame that applies the colour.
  TweenColor::SetColor(quad.Object(), {0, 0, 1, 0}, 0).SetChanelMask({false, false, false, true});
  game.RunFrames();
  EXPECT_EQ(quad.TintColor(), (Color{1, 0, 0, 0}));
}

TEST_F(Tweens, CameraHeightLeavesABandInTheMiddle) {
  auto& band = game.Make<TweenCameraHeight>(
      R"({"components": {"Camera": {}, "TweenCameraHeight": {"endHeight": 0.5}}})");
  band.SetEndStateImmediately();
  // The rest of the height is split evenly: (1 - 0.5) / 2 = 0.25 above and below.
  EXPECT_EQ(band.GetComponent<Camera>()->Viewport(), (Rect{0, 0.25f, 1, 0.5f}));
}

TEST(TweenFinish, RingsTheNamedHandlerOnceOnTheNextFrameOrElseRunsTheCallback) {
  TestGame game{EmptyScene([](TypeRegistry& types) { types.Add<Bell>(); })};
  auto& tween = game.Make<TweenScale>(R"({"components": {"Bell": {}, "TweenScale": {
      "duration": 0.1, "invokeWhenFinished": {"script": ".:Bell", "method": "Ring"}}}})");
  const Bell& bell = *tween.GetComponent<Bell>();

  tween.SetEndStateImmediately();
  // The tween is already at its end, so one frame finishes the run. The handler rings in a later
  // frame, which is why the count is still 0 below.
  tween.Play();
  game.RunFrames();
  EXPECT_FALSE(tween.IsRun());
  EXPECT_EQ(bell.rings, 0);
  game.Wait(0.5f);
  EXPECT_EQ(bell.rings, 1);

  int called = 0;
  // The callback gets its turn only when no script is named, so the script is cleared first.
  tween.InvokeWhenFinished().script = nullptr;
  tween.InvokeWhenFinished().toDo = [&] { ++called; };
  tween.Play(false);
  game.Wait(0.5f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(bell.rings, 1);
}

}  // namespace
}  // namespace holdout
