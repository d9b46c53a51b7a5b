/*
 * Checks the geometry of meshes that are built or cut at run time: a disc with a wedge removed, an
 * anchored quad and a gradient strip. Each test makes its renderer from content text and then
 * reads the vertices, indices or bounds of the resulting mesh.
 */
#include "core/rendering/mesh_filter_extention.h"
#include "core/rendering/quads.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(RadialFill, LeavesTheUnfilledWedgeAndTheAuthoredModelAlone) {
  TestGame game(EmptyScene());
  auto& disc =
      game.Make<MeshRenderer>(R"({"components": {"MeshRenderer": {"model": "shapes/plane"}}})");
  const std::size_t planeIndices = disc.GetMesh()->Indices().size();

  // Degrees removed and triangles left. Amounts outside 0 to 360 count as the nearer end, so -5
  // leaves all 30 and 900 leaves none.
  const std::pair<float, std::size_t> triangles[] = {
      {-5, 30}, {0, 30}, {360, 0}, {900, 0}, {90, 23}};
  for (const auto& [amount, expected] : triangles) {
    MeshFilterExtention::SetRadialFillAmount(disc, amount, false, 2);
    EXPECT_EQ(disc.GetMesh()->Indices().size(), expected * 3) << amount;
  }

  // At 90° the cut meets the middle of an edge, which touches the circle.
  EXPECT_LT(Distance(disc.GetMesh()->Vertices()[0].position, Vec3(0, 0, -2)), 1e-4f);
  // The loaded model keeps its index count, so the cuts went into a mesh of the disc's own.
  EXPECT_EQ(Content::Load<Mesh>("shapes/plane")->Indices().size(), planeIndices);
}

TEST(Quads, AreBuiltAboutTheirAnchorAndHideWhenTooFaint) {
  TestGame game(EmptyScene());
  auto& quad = game.Make<ColorQuad>(
      R"({"components": {"ColorQuad": {"size": [2, 1], "anchor": "UpperRight", "scale": [3, 1]}}})");
  const MeshRenderer& renderer = *quad.GetComponent<MeshRenderer>();

  // Anchored at its upper right corner, a 2 by 1 quad lies wholly to the left of and below the
  // origin.
  EXPECT_EQ(renderer.GetMesh()->GetBounds(), Bounds::FromCorners({-2, -1, 0}, kZero));
  EXPECT_EQ(renderer.GetMesh()->Vertices()[3].uv, Vec2(3, 1));
  EXPECT_TRUE(renderer.IsEnabled());
  quad.SetTintColor(kWhite.WithAlpha(0.005f));
  EXPECT_FALSE(renderer.IsEnabled());
}

TEST(Quads, AGradientGetsAPairOfVerticesForEachKey) {
  TestGame game(EmptyScene());
  auto& renderer = game.Make<MeshRenderer>(R"({"components": {"GradientQuad": {"size": [4, 2],
      "gradientColors": [[0, "#000000"], [0.25, "#FF0000"], [1, "#FFFFFF"]]}}})");

  const Geometry& strip = renderer.GetMesh()->GetGeometry();
  // Three keys bound two strips of two triangles: 2 * 2 * 3 = 12.
  ASSERT_EQ(strip.indices.size(), 12u);
  // Vertices 2 and 3 belong to the second key. Its x is -2 + 0.25 * 4 = -1.
  EXPECT_EQ(strip.vertices[3].position, Vec3(-1, 1, 0));
  EXPECT_EQ(strip.vertices[3].color, PackedColor(255, 0, 0, 255));
}

}  // namespace
}  // namespace holdout
