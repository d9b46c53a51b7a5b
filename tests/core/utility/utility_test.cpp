/*
 * Checks small helpers for text, tables, layers, random numbers, equations, box corners and the
 * debug overlay. The tests share no state. Those for text, polynomials and box corners are plain
 * calls, while the others first start a game on an empty scene.
 */
#include "core/debug/box_cast_drawer.h"
#include "core/debug/custom_gui.h"
#include "core/math/polynomials.h"
#include "core/math/stack_randomizer.h"
#include "core/utility/layer_manager.h"
#include "core/utility/serializable_dictionary.h"
#include "core/utility/string_extension.h"
#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(StringExtension, ShortensEachRunOfDigitsByCutting) {
  // Digits are cut, not rounded: 1999 gives 1.9k and 8388608 gives 8.3M. A tenth of zero is left
  // out, so 1050 is 1k, and 456789 shows no tenth at all.
  const std::pair<std::string, std::string> cases[] = {
      {"999", "999"},     {"1050", "1k"},      {"1999", "1.9k"},
      {"456789", "456k"}, {"8388608", "8.3M"}, {"x15000/123456789!", "x15k/123M!"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(StringExtension::GetShortNumberForm(text), expected);
  }
  EXPECT_EQ(StringExtension::PascalToSnakeCase("ABValue"), "a_b_value");
}

TEST(SerializableDictionary, KeepsAuthoredOrderAndTheLastOfARepeatedKey) {
  TestGame game(EmptyScene());
  game.ExpectError("Duplicate keys in serializable dicitonary");
  auto table = FromData<SerializableDictionary<int, int>>(DataNode::Parse(R"({"9": 1, "2": 2})"));
  // Writing to the rows directly lets key 9 in twice, giving 9:1, 2:2, 9:3. The count is of rows,
  // so it is 3, while the keys list 9 once, at its first place. Lookups use the last row, index 2.
  table.rows.emplace_back(9, 3);

  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.Keys(), (std::vector{9, 2}));
  EXPECT_EQ(table.ValueOrDefault(9), 3);
  EXPECT_EQ(table.TryGetValue(5), nullptr);
  EXPECT_EQ(table.TryGetIndexOfKey(9), 2);
  // Several lookups ran on the table with the repeated key, but the error is reported once.
  EXPECT_EQ(game.Errors().size(), 1u);
}

TEST(LayerManager, BuildsItsMasksFromTheShippedLayers) {
  TestGame game(EmptyScene());
  EXPECT_EQ(LayerManager::IgnoreRaycastMask(),
            Layers::Mask({"Ignore Raycast", "Water", "Non-Collidable"}));
  EXPECT_TRUE(LayerManager::EnvironmentMask().Contains(Layers::Find("Ground")));
  EXPECT_GE(LayerManager::DestroyableObstacleLayer(), 0);
}

TEST(StackRandomizer, NeverRepeatsARecentNumber) {
  TestGame game(EmptyScene());
  StackRandomizer randomizer(10, 3, 5);
  for (int round = 0; round < 5; ++round) {
    // A set drops repeats, so it can equal these three numbers only if the three draws all differ.
    const std::set drawn{randomizer.GetRandomIndex(), randomizer.GetRandomIndex(),
                         randomizer.GetRandomIndex()};
    EXPECT_EQ(drawn, (std::set{10, 11, 12}));
  }
}

TEST(Polynomials, FindTheRealRoots) {
  // Coefficients run from the highest power down. Complex roots are left out, so x³ - 8 gives only
  // 2, and a double root is listed once: x³ - 3x + 2 is (x - 1)²(x + 2). Five coefficients make an
  // equation of the fourth degree.
  const std::pair<std::vector<float>, std::vector<float>> cases[] = {
      {CubicFunction::Solutions(2, -12, 22, -12), {1, 2, 3}},
      {CubicFunction::Solutions(1, 0, 0, -8), {2}},
      {CubicFunction::Solutions(1, 0, -3, 2), {-2, 1}},
      {QuadraticFunction::Solutions(1, 0, -5, 0, 4), {-2, -1, 1, 2}},
      {QuadraticFunction::Solutions(1, -10, 35, -50, 24), {1, 2, 3, 4}},
      {QuadraticFunction::Solutions(1, -11, 41, -61, 30), {1, 2, 3, 5}},
  };
  for (auto [roots, expected] : cases) {
    // The order of the roots is not part of the contract, so a copy is sorted first. Pointwise
    // also fails if the number of roots differs.
    std::ranges::sort(roots);
    EXPECT_THAT(roots, testing::Pointwise(testing::FloatNear(0.01f), expected));
  }
}

TEST(BoxCastDrawer, MirrorsTheFrontCornersToTheBack) {
  const BoxCastDrawer::Box box({10, 0, 0}, {1, 2, 3});
  // The corner is the centre minus the half sizes: 10 - 1, 0 - 2, 0 - 3. The back corner checked
  // next is its opposite through the centre, with the half sizes added.
  EXPECT_EQ(box.Front()[3], Vec3(9, -2, -3));
  EXPECT_EQ(box.Back()[1], Vec3(11, 2, 3));
}

TEST(CustomGUI, FourHeldFingersShowTheOverlayInADebugRunOnly) {
  for (const bool debug : {false, true}) {
    DriverOptions options = EmptyScene();
    options.game.debug = debug;
    TestGame game(options);
    bool isShown = false;
    CustomGUI::OnDebugGUI().Subscribe([&] { isShown = true; });

    for (int finger = 0; finger < 4; ++finger) game.Press({100, 100}, finger);
    for (int frame = 0; frame < 3; ++frame) {
      // Cleared before each frame, so the overlay has to be drawn again in each one while the
      // fingers stay down.
      isShown = false;
      game.RunFrames();
      EXPECT_EQ(isShown, debug);
    }
  }
}

}  // namespace
}  // namespace holdout
