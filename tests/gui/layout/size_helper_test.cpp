/*
 * Sets the screen to various sizes and checks the layout dimensions, the scale factors taken from
 * them, the rounding and a component that applies both. The factors stay as they were when first
 * asked for, whereas the dimensions and fits follow the current screen, so the order of the size
 * changes matters.
 */
#include <gtest/gtest.h>

#include "engine/system/screen.h"
#include "gui/layout/size_helper.h"
#include "gui/layout/size_setters.h"
#include "support/test_app.h"

namespace holdout {
namespace {

TEST(ScreenDimensions, CountsAboutTheSameOnEveryScreenAndEvenly) {
  TestApp app;
  struct Case {
    int width, height;
    Vec2 layout;
  };
  // A long screen counts a tenth more; 621 is raised to 622.
  for (const Case& row : {Case{1920, 1080, {1104, 622}}, Case{2560, 1080, {1214, 512}},
                          Case{1024, 768, {1104, 828}}}) {
    Screen::SetSize(row.width, row.height);
    EXPECT_EQ(Vec2(ScreenDimensions::Width(), ScreenDimensions::Height()), row.layout)
        << row.width << " by " << row.height;
  }
}

TEST(SizeHelper, ScalesByTheScreenAsItWasWhenFirstAsked) {
  TestApp app;
  Screen::SetSize(1280, 720);
  // 1104 by 622 layout pixels against the base of 640 by 1136.
  const float w = 1104.0f / 640;
  const float h = 622.0f / 1136;
  // This first question fixes the factors, at 1.725 for the width and about 0.548 for the height,
  // before the screen changes.
  ASSERT_FLOAT_EQ(SizeHelper::WidthFactor(), w);
  Screen::SetSize(800, 600);
  EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), w);

  using enum SizeFactor;
  const Vec3 value{10, 20, 3};
  // The width factor is the larger one here, so it is also the maximum. The third axis is not
  // scaled by any of them.
  const std::pair<SizeFactor, Vec3> cases[] = {
      {One, value},
      {MaxFactor, {10 * w, 20 * w, 3}},
      {MinFactor, {10 * h, 20 * h, 3}},
      {TwoFactor, {10 * w, 20 * h, 3}},
      {HeightFactor, {10 * h, 20 * h, 3}},
      {WidthFactor, {10 * w, 20 * w, 3}},
      {MirrorTwoFactor, {10 * h, 20 * w, 3}},
      {OnlyWidhtFactor, {10 * w, 20, 3}},
      {OnlyHeightFactor, {10, 20 * h, 3}},
  };
  for (const auto& [factor, expected] : cases) {
    const Vec3 result = SizeHelper::RecalculateByFactor(value, factor);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_FLOAT_EQ(result[axis], expected[axis]) << EnumName(factor) << " " << axis;
    }
  }
  // A single number has no second axis to tell the two factors apart, so it comes back unchanged.
  EXPECT_FLOAT_EQ(SizeHelper::RecalculateValue(10, TwoFactor), 10);
  // Unlike the factors, a fit takes the screen as it is now: 1104 by 828.
  EXPECT_EQ(SizeHelper::RecalculateByFit(value, SizeHelper::Fit::Full, true), Vec3(552, 414, 3));
  EXPECT_EQ(SizeHelper::RecalculateByFit(value, SizeHelper::Fit::Height, false), Vec3(10, 828, 3));
}

TEST(SizeHelper, RoundsHalvesAwayFromZeroToAtMostFourDecimals) {
  EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(-1.235f, 2), -1.24f);
  EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(2.5f, 0), 3);
  EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(-2.5f, 0), -3);
  // Five decimals are more than it rounds to, so the value is returned as it came and not as
  // 1.2346.
  EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(1.23456f, 5), 1.23456f);
  EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(1.23456f, SizeHelper::DontRoundFloat), 1.23456f);
}

TEST(SizeSetter, AdaptsItsObjectOnceAndCanGoAway) {
  TestApp app;
  Screen::SetSize(1280, 720);
  SceneObject& object = app.Make(R"({"scale": [2, 2, 1], "components": {
      "ScaleSetter": {"destroyAfterInit": true, "roundFloatPreference": 2}}})");
  // Both axes take the smaller factor: 2 * 622 / 1136 is about 1.095, which rounds to 1.1.
  EXPECT_EQ(object.LocalScale(), Vec3(SizeHelper::RoundFloat(2 * 622.0f / 1136, 2),
                                      SizeHelper::RoundFloat(2 * 622.0f / 1136, 2), 1));
  app.Step();
  // The setter is gone after one step, while the object itself stays.
  EXPECT_EQ(object.GetComponent<ScaleSetter>(), nullptr);
}

}  // namespace
}  // namespace holdout
