#include "engine/render/renderers/ground_cover.h"

#include "support/test_game.h"

namespace holdout {
namespace {

TEST(GroundCover, GrowsOnlyWhereItsColourIsUppermost) {
  TestGame game(EmptyScene());
  // A lawn from x = 0 to 8, with a road over it up to x = 4.
  auto& cover = game.Make<GroundCover>(R"({"children": {
    "Ground": {"components": {"MeshRenderer": {"model": {"shapes": [
      {"plane": [8, 10], "at": [4, -0.02, 5], "color": "grass"},
      {"plane": [4, 10], "at": [2, -0.01, 5], "color": "path"}]}}}},
    "Cover": {"components": {"GroundCover": {"kinds": [
      {"model": {"shapes": [{"plane": 0.01}]}, "on": ["grass"], "density": 2}]}}}}})");

  const Bounds grown = cover.Tile(0, 0).GetBounds();
  EXPECT_NEAR(grown.Min().x, 4.2f, 0.22f);
  EXPECT_NEAR(grown.Max().x, 7.8f, 0.22f);
  EXPECT_TRUE(cover.Tile(1, 0).Indices().empty());
}

}  // namespace
}  // namespace holdout
