/*
 * Checks widgets that show a share or a moving text by reading widths, slider values and positions
 * at chosen moments of their motion. A widget is put in an empty scene, told its new state, and
 * read after a wait or some frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gui/widgets/gui_progress_bar.h"
#include "gui/widgets/gui_slider_bar.h"
#include "gui/widgets/world_gui_balloon.h"
#include "support/test_game.h"

namespace holdout {

namespace {

template <class T>
T& PartOf(const Component& widget, std::string_view name) {
  return *Ref(widget.Object().FindDescendant(name)->GetComponent<T>());
}

TEST(GUISliderBar, TheFrontJumpsAndTheBackFollowsAfterItsDelay) {
  TestGame game(EmptyScene());
  auto& bar = game.Place<GUISliderBar>("characters/overhead/health_bar");
  bar.SetProgress(1, 100);
  game.Wait(1);

  bar.SetProgress(0.5f, 57.9f);
  game.Wait(0.2f);
  EXPECT_NEAR(PartOf<Slider>(bar, "Front").Value(), 0.556f, 0.001f);
  EXPECT_EQ(PartOf<Slider>(bar, "Back").Value(), 1);
  // 57.9 is cut to 57, not rounded to 58.
  EXPECT_EQ(PartOf<Label>(bar, "Value").Text(), "57");

  game.Wait(1);
  EXPECT_NEAR(PartOf<Slider>(bar, "Back").Value(), 0.556f, 0.001f);
}

TEST(GUIProgressBarWithKits, ReusesItsKitsAndCountsEveryShot) {
  TestGame game(EmptyScene());
  auto& bar = game.Place<GUIProgressBarWithKits>("characters/overhead/magazine_bar");
  const RectTransform& mask = PartOf<RectTransform>(bar, "Mask");
  const float fullWidth = mask.Width();

  bar.Initialize(30);
  bar.Initialize(4);
  const auto& kits = bar.Object().FindDescendant("Kits")->Children();
  // The first count makes thirty kits, and the smaller second one leaves 26 of them switched off
  // instead of building a new set.
  EXPECT_EQ(kits.size(), 30u);
  EXPECT_EQ(std::ranges::count_if(kits, &SceneObject::IsActive), 4);

  bar.FillKits(0.75f);
  game.RunFrames();
  EXPECT_FLOAT_EQ(mask.Width(), fullWidth * 0.75f);

  // With 4 kits a shot takes a quarter: 0.75 - 0.25 - 0.25 = 0.25. The second shot comes a frame
  // after the first, and has to count from the first one's goal even if the mask is still moving.
  bar.ConsumeKit();
  game.RunFrames();
  bar.ConsumeKit();
  game.Wait(1);
  EXPECT_FLOAT_EQ(mask.Width(), fullWidth * 0.25f);
}

TEST(GUIProgressBar, ScalesFromItsFirstWidthAndClamps) {
  TestGame game(EmptyScene());
  auto& bar = game.Make<GUIProgressBar>(R"({
    "components": { "GUIProgressBar": { "frontBarTransform": "Front" } },
    "children": { "Front": { "components": { "RectTransform": { "size": [200, 10] } } } } })");

  for (const auto& [progress, width] : {std::pair{-1.0f, 0}, {0.25f, 50}, {3.0f, 200}}) {
    // The full width stays the 200 of the start: measured from the 0 that the first round leaves,
    // 0.25 could not give 50.
    bar.SetProgress(progress);
    EXPECT_EQ(PartOf<RectTransform>(bar, "Front").Width(), width);
  }
}

TEST(WorldGUIBalloon, PresentedAgainItStartsOverAndCallsOnlyTheLatestBack) {
  TestGame game(EmptyScene());
  auto& balloon = game.Make<WorldGUIBalloon>(R"({ "components": { "Label": {},
    "WorldGUIBalloon": { "balloonText": ".", "motionDuration": 1, "motionCurve": "linear" } } })");
  std::string ended;

  balloon.Present("a", kZero, {0, 10, 0}, [&](WorldGUIBalloon&) { ended += "a"; });
  game.Wait(0.8f);
  balloon.Present("b", kZero, {0, 10, 0}, [&](WorldGUIBalloon&) { ended += "b"; });
  game.Wait(0.5f);
  // Half a second of linear motion from 0 to 10 gives 5. Carried on from the first text, it would
  // be 1.3 seconds in and at its end.
  EXPECT_NEAR(balloon.Position().y, 5, 0.3f);

  game.Wait(0.6f);
  EXPECT_EQ(ended, "b");
  EXPECT_FALSE(balloon.Object().IsActive());
}

}  // namespace

}  // namespace holdout
