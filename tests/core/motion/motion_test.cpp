/*
 * Runs the small procedural animations and checks their values at chosen moments: bounces, a
 * squash, a shake, a sway and a value smoother. Most are made from JSON and advanced by the game,
 * while the sway and the smoother are updated by hand to control the exact time. Several checks
 * concern the end of a motion, where the final value, the callback and a possible restart meet.
 */
#include "core/motion/bounce.h"
#include "core/motion/bouncing_stuff.h"
#include "core/motion/float_value_smoother.h"
#include "core/motion/shaker.h"
#include "core/motion/wave_animator.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/test_game.h"

namespace holdout {
namespace {

class ProceduralMotion : public testing::Test {
 protected:
  TestGame game{EmptyScene()};
};

TEST_F(ProceduralMotion, ABounceGoesOnWhenAskedAgainAndCallsOnlyTheLastCallback) {
  auto& bounce = game.Make<PositionBounce>(R"({"position": [3, 4, 7], "components": {
      "PositionBounce": {"bounceTime": 1, "yCurve": "linear"}}})");
  std::string called;

  bounce.Bounce([&] { called += "first"; });
  game.Wait(0.6f);
  // The second request neither restarts the motion nor keeps the first callback. The bounce began
  // 1.2 seconds before the check, so it is over; a restart would have had only 0.6 seconds and not
  // finished.
  bounce.Bounce([&] { called += "second"; });
  game.Wait(0.6f);

  EXPECT_EQ(called, "second");
  // The linear curve ends at 1 and is added to the starting height of 4, while the depth of 7 is
  // replaced by 0.
  EXPECT_EQ(bounce.Position(), Vec3(3, 5, 0));
}

TEST_F(ProceduralMotion, EachBounceStopsOnItsCurveEndButTheLoopGoesOn) {
  auto& scale = game.Make<ScaleBounce>(R"({"components": {
      "ScaleBounce": {"bounceTime": 0.4, "bounceCurve": [[0, 1], [0.3, 0.5], [1, 1.2]]}}})");
  auto& opacity = game.Make<OpacityBounce>(R"({"components": {"Image": {"color": [1, 0, 0, 1]},
      "OpacityBounce": {"image": ".", "bounceTime": 0.4, "bounceCurve": [[0, 1], [1, 0.25]]}}})");
  auto& fade = game.Make<CanvasOpacityBounce>(R"({"components": {"CanvasGroup": {},
      "CanvasOpacityBounce": {"canvasGroup": ".", "bounceTime": 0.4, "bounceCurve": 0.5}}})");
  auto& cloud = game.Make<LoopPositionBounce>(R"({"position": [3, 4, 7], "components": {
      "LoopPositionBounce": {"bounceTime": 0.4, "xCurve": [[0, 0], [0.5, 2], [1, 0]]}}})");
  scale.Bounce();
  opacity.Bounce();
  fade.Bounce();

  // This is more than three times the 0.4 seconds of a bounce, so whatever still moves afterwards
  // is really looping.
  game.Wait(1.3f);

  EXPECT_FALSE(scale.IsBouncing());
  EXPECT_TRUE(Approximately(scale.Object().LocalScale(), Vec3(1.2f)));
  const Color shown = opacity.GetComponent<Image>()->GetColor();
  // The opacity bounce may change only the alpha; the colour of the image has to survive.
  EXPECT_EQ(Vec3(shown.r, shown.g, shown.b), Vec3(1, 0, 0));
  EXPECT_FLOAT_EQ(shown.a, 0.25f);
  EXPECT_FLOAT_EQ(fade.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_TRUE(cloud.IsBouncing());
  EXPECT_EQ(cloud.Object().LocalPosition().z, 0);
}

TEST_F(ProceduralMotion, ASquashLiftsThePropAndEndsAtFullSize) {
  auto& stuff = game.Make<BouncingStuff>(R"({"components": {"BouncingStuff": {
      "bounceTransform": ".", "bounceTime": 1, "bounceCurveXZ": 0.8, "bounceCurveY": 1.4}}})");
  stuff.Bounce();
  game.Wait(0.5f);
  EXPECT_TRUE(Approximately(stuff.Object().LocalScale(), Vec3(0.8f, 1.4f, 0.8f)));
  // The lift is half of the added height: (1.4 - 1) / 2 = 0.2.
  EXPECT_NEAR(stuff.Position().y, 0.2f, 1e-5f);

  game.Wait(0.6f);
  // The curves are constant and never return to 1, so full size has to be set when the motion
  // ends.
  EXPECT_EQ(stuff.Object().LocalScale(), kOne);
}

TEST_F(ProceduralMotion, AShakeReachesSevenExtremesAndComesHome) {
  auto& shaker = game.Make<Shaker>(R"({"position": [5, 0, 0], "components": {
      "MeshRenderer": {"model": "shapes/cube"},
      "Shaker": {"objectsToShake": ["."], "shakeDeviation": 1, "shakeSpeed": 100}}})");
  std::vector<float> places;

  shaker.Shake(kRight);
  // The limit of 20 makes a shake that does not stop fail the comparison below instead of hanging
  // the test.
  while (shaker.IsShaking() && places.size() < 20) {
    game.RunFrames();
    places.push_back(shaker.Position().x);
  }

  // One place is noted per frame: seven extremes, one unit to either side of 5, then the starting
  // point.
  EXPECT_THAT(places, testing::ElementsAre(6, 4, 6, 4, 6, 4, 6, 5));
}

TEST_F(ProceduralMotion, ASwayRunsOnlyInViewAndItsCompletionMayStartTheNext) {
  game.Make(R"({"components": {"Camera": {}}})");
  auto& animator = game.Make<WaveAnimator>(R"({"position": [0, 0, -9], "components": {
      "MeshRenderer": {"model": "shapes/cube"}, "WaveAnimator": {"boundRender": "."}}})");
  const auto config = std::make_shared<WaveAnimationConfig>(
      WaveAnimationConfig{.duration = 2, .speed = kPi / 2, .Direction = {1, 0, 0, 0}});
  int completions = 0;
  animator.RunAnimation(config, [&](WaveAnimation&) {
    // The next animation starts inside the completion of the last, so finishing the old one must
    // not clear the new one.
    animator.RunAnimation(config);
    ++completions;
  });

  // The object is still behind the camera, so these 5 seconds do not count; otherwise the
  // two-second animation would be over already.
  animator.CustomUpdate(5);
  animator.Object().SetPosition({0, 0, 9});
  animator.CustomUpdate(1);
  EXPECT_FLOAT_EQ(animator.GetComponent<Renderer>()->OwnMaterial().GetFloat("_WaveOffset"), 0.1f);
  EXPECT_EQ(completions, 0);

  // Together with the second before, this makes 2.1 seconds in view, just past the duration of 2.
  animator.CustomUpdate(1.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_NE(animator.ActiveAnimation(), nullptr);
}

TEST_F(ProceduralMotion, TheSmootherCrossFadesFromTheRisingCurveToTheFallingOne) {
  auto smoother = FromData<FloatValueSmoother>(DataNode::Parse(
      R"({"raiseCurve": [[0, 0], [1, 10]], "dropCurve": "linear", "switchBlendDuration": 0.2})"));
  smoother.Reset();
  smoother.ApplySmooth(true, 1);
  smoother.CustomUpdate(0.6f);
  EXPECT_NEAR(smoother.CurrentValue(), 6, 1e-4f);

  smoother.ApplySmooth(false, 0);
  smoother.CustomUpdate(0.1f);
  // The position on the curves has gone back from 0.6 to 0.5, where the rising curve gives 5 and
  // the falling one 0.5. Half of the 0.2 second blend has passed, so the result is their mean,
  // 2.75.
  EXPECT_NEAR(smoother.CurrentValue(), (5 + 0.5f) / 2, 1e-4f);
  smoother.CustomUpdate(9);
  EXPECT_EQ(smoother.CurrentValue(), 0);
}

}  // namespace
}  // namespace holdout
