/*
 * Checks silhouettes both in the captured picture and in the draw list of the main camera's first
 * pass. The scene holds one fighter behind a wall, which accounts for one draw while it is enabled
 * and in view. Tests that need more renderers make cubes and hand them over.
 */
#include "core/rendering/silhouette_renderer.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/picture.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/renderer.h"
#include "support/test_game.h"

namespace holdout {
namespace {

class Silhouettes : public testing::Test {
 protected:
  // Runs a frame first, so the list reflects whatever the test has just changed.
  const std::vector<CameraPass::Draw>& Draws() {
    game.RunFrames();
    return Camera::Main()->Passes().at(0)->draws;
  }
  Renderer& MakeCube() {
    return game.Make<Renderer>(R"({"components": {"MeshRenderer": {"model": "shapes/cube"}}})");
  }

  TestGame game{{.scene = "behind_a_wall", .configure = [](ApplicationConfig& config) {
                   config.contentFolders = {"tests/content", "content"};
                 }}};
  SilhouetteRenderer& fighter = game.Find<SilhouetteRenderer>();
};

TEST_F(Silhouettes, ShowThroughAWall) {
  const auto blueAtTheCentre = [&] {
    game.RunFrames();
    const Picture picture = game.Capture();
    return picture.At(picture.Width() / 2, picture.Height() / 2).b;
  };
  const int seenThrough = blueAtTheCentre();
  fighter.SetEnabled(false);
  // The same pixel with the silhouette off is the baseline, so the test does not depend on the
  // exact colour of the wall.
  EXPECT_GT(seenThrough, blueAtTheCentre() + 50);
}

TEST_F(Silhouettes, AreDrawnOnlyWhileInView) {
  EXPECT_EQ(Draws().size(), 1u);
  for (const auto& [x, expected] : {std::pair(90, 0u), std::pair(0, 1u)}) {
    fighter.Object().SetPosition({x, 0, 0});
    // Moving the object is followed by this call, which brings the culling up to date with the new
    // position.
    fighter.UpdatePosition();
    EXPECT_EQ(Draws().size(), expected);
  }
}

TEST_F(Silhouettes, RestoreAddedRenderersOnceWhateverHappenedWhileDisabled) {
  // With the fighter off, every draw counted below comes from the bare silhouette.
  fighter.SetEnabled(false);
  auto& bare = game.Make<SilhouetteRenderer>(R"({"components": {"SilhouetteRenderer": {}}})");
  const auto material = Content::Load<Material>("outline");
  bare.AddRenderers({MakeCube()});
  bare.SetEnabled(false);
  EXPECT_EQ(Draws().size(), 0u);

  // The material arrives while the silhouette is disabled. Enabling must then add the cube once,
  // with that material.
  bare.SetMaterial(material);
  bare.SetEnabled(true);

  ASSERT_EQ(Draws().size(), 1u);
  EXPECT_EQ(Draws()[0].material, material);
}

TEST_F(Silhouettes, StopAtFiveHundredAndReuseTheSpheresOfTheDestroyed) {
  std::vector<Ref<Renderer>> cubes;
  for (int i = 0; i < 501; ++i) cubes.emplace_back(MakeCube());
  fighter.AddRenderers(cubes);
  fighter.UpdatePosition();
  EXPECT_EQ(Draws().size(), 500u);

  // The last cube had found no room. Destroying the first frees a place, and adding the last again
  // puts it at the end of the list.
  DestroyNow(cubes.front()->Object());
  fighter.AddRenderers({cubes.back()});
  EXPECT_EQ(Draws().back().renderer.Get(), cubes.back().Get());
}

}  // namespace
}  // namespace holdout
