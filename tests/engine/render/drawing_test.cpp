/*
 * Renders small scenes and checks the colours at chosen world points and the number of draws they
 * took. The fixture sets up the lawn and camera, Cube() adds things, and ExpectColorAt() captures
 * a picture and reads one pixel. Draw counts are read after a capture, so they describe the latest
 * one. Together they show that batching saves draws without changing the picture.
 */
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/culling_group.h"
#include "engine/render/frame/graphics.h"
#include "engine/render/frame/painter.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/screen.h"
#include "support/test_game.h"

namespace holdout {
namespace {

// Records visibility messages in one string, so that a test sees their order and any repeats at
// once.
class Watcher final : public Component {
 public:
  std::string heard;

 private:
  void OnStart() override { heard += "start "; }
  void OnBecameVisible() override { heard += "seen "; }
  void OnBecameInvisible() override { heard += "unseen "; }
};

/// A camera 10 above a lawn, looking straight down at 20 by 20 units of it.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    Screen::SetSize(400, 400);
    // From a height of 10, half the view's width is 10 * tan(45) = 10 units, so at ground level
    // one unit covers 20 pixels.
    camera.SetFieldOfView(90);
    camera.Object().SetPose({0, 10, 0}, Euler(90, 0, 0));
    game.Make(R"({"components": {"MeshRenderer":
                   {"model": {"shapes": [{"plane": 100, "color": "grass"}]}}}})");
  }

  MeshRenderer& Cube(Vec3 position, bool isStatic = false) {
    auto& cube = game.Make<MeshRenderer>(fmt::format(
        R"({{"components": {{"MeshRenderer": {{"model": "shapes/cube", "static": {}}}}}}})",
        isStatic));
    cube.Object().SetPosition(position);
    return cube;
  }

  void ExpectColorAt(Vec3 point, PackedColor expected) {
    const Vec3 at = camera.WorldToScreenPoint(point);
    // Screen points count rows from the bottom and the picture from the top, hence 399 minus y for
    // a height of 400.
    const PackedColor seen = game.Capture().At(RoundToInt(at.x), 399 - RoundToInt(at.y));
    EXPECT_LT(Distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)), 6)
        << fmt::format("{} {} {} at {}, {}", seen.r, seen.g, seen.b, point.x, point.z);
  }

  // Must stay the first member: the camera is made by it and the colour is parsed while it runs,
  // and members are initialised in the order of their declaration.
  TestGame game{EmptyScene()};
  Camera& camera = game.Make<Camera>(R"({"components": {"Camera": {}}})");
  const Color grass = Content::ParseColor("grass");
};

TEST_F(Drawing, CameraConvertsBetweenWorldAndScreen) {
  // x 5 becomes 200 + 5 * 20 = 300, z -10 becomes 200 - 200 = 0, and the third value is the
  // distance in front of the camera.
  EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 0, -10}), {300, 0, 10}), 0.01f);
  EXPECT_LT(Distance(camera.ScreenToWorldPoint({300, 0, 10}), {5, 0, -10}), 0.01f);
  const Ray ray = camera.ScreenPointToRay({0, 300});
  EXPECT_LT(Distance(ray.GetPoint(Plane().Raycast(ray).value()), {-10, 0, 5}), 0.01f);
}

TEST_F(Drawing, VisibilityIsReportedUndrawnAndAfterTheStart) {
  MeshRenderer& cube = Cube({0, 0, 0});
  const Watcher& watcher = cube.Object().AddComponent<Watcher>();
  CullingGroup group(&camera, 2);
  // The edge of the view slopes at 45 degrees and passes 2 / sqrt(2) = 1.41 from this centre, so a
  // radius of 1 stays outside and a radius of 2 reaches in.
  group.Sphere(0) = {{12, 0, 0}, 1};
  group.Sphere(1) = {{12, 0, 0}, 2};
  // Frames are run without a capture, so visibility can't depend on a picture being drawn.
  game.RunFrames(2);
  EXPECT_FALSE(group.IsVisible(0));
  EXPECT_TRUE(group.IsVisible(1));

  cube.Object().SetPosition({30, 0, 0});
  game.RunFrames();
  EXPECT_EQ(watcher.heard, "start seen unseen ");
}

TEST_F(Drawing, GroundShowsItsOwnColourButForShadowsAndTheZone) {
  // A negative scale turns the triangles round, which must spoil neither the slab nor its shadow.
  Cube({0, 4, 0}).Object().SetLocalScale({-2, 0.1f, 2});
  Shader::SetGlobalFloat("_ZoneRadius", 8);
  ExpectColorAt({-5, 0, 0}, grass);
  ExpectColorAt({0, 4, 0}, kWhite);
  // The sun stands towards (-0.5, 0.8, -0.33), so from a height of 4 the shadow moves by 4 * 0.5 /
  // 0.8 = 2.5 in x and 4 * 0.33 / 0.8 = 1.65 in z.
  ExpectColorAt({2.5f, 0, 1.65f}, {81, 140, 66, 255});
  // At 9 from the middle the lawn is outside the zone's radius of 8 and takes its tint.
  ExpectColorAt({-9, 0, 0}, {150, 113, 189, 255});
}

TEST_F(Drawing, SceneryAndRepeatsShareDrawsAndCanStillBeRemoved) {
  for (int i = 0; i < 20; ++i) Cube({i * 0.2f, 0, 5}, true);
  // Twenty materials that differ in colour alone must still go into one draw.
  for (int i = 0; i < 20; ++i) Cube({i * 0.2f, 0, -5}).OwnMaterial().SetColor("_Color", kWhite * i);
  MeshRenderer& crate = Cube({2, 0, 2}, true);
  ExpectColorAt({2, 0.5f, 2}, kWhite);
  // The chunk and the repeats with their shadows, the blur and the lawn.
  EXPECT_EQ(Graphics::Stats().draws, 6);

  // The crate's triangles are part of the shared chunk, so removing it has to take them out there
  // too.
  DestroyNow(crate.Object());
  ExpectColorAt({2, 0.5f, 2}, grass);
}

TEST_F(Drawing, StaticShadowsStayWholeAndShareOneDrawAcrossMaterials) {
  // Mirrored, which turns its triangles round.
  Cube({0, 4, 0}, true).Object().SetLocalScale({-2, 0.1f, 2});
  Cube({-6, 0, -6}, true).SetMaterial(Content::Load<Material>("character"));
  Shader::SetGlobalFloat("_ZoneRadius", 8);
  ExpectColorAt({2.5f, 0, 1.65f}, {81, 140, 66, 255});
  // Between the two casters and in the shadow of neither, so a shared shadow mesh must not fill
  // the gap.
  ExpectColorAt({-3, 0, -3}, grass);
  // A chunk for each material, one shadow for both, the blur and the lawn.
  EXPECT_EQ(Graphics::Stats().draws, 5);
}

TEST_F(Drawing, StaticThingsFarApartShareOneDrawAndOneShadowUntilOneGoes) {
  Cube({-5, 4, -4}, true).Object().SetLocalScale({2, 0.1f, 2});
  MeshRenderer& other = Cube({4, 4, -4}, true);
  other.Object().SetLocalScale({2, 0.1f, 2});
  // Covers the whole view, whose corners are about 14 from the middle, so no tint mixes with the
  // colours checked.
  Shader::SetGlobalFloat("_ZoneRadius", 20);
  const PackedColor shadow{81, 140, 66, 255};
  ExpectColorAt({-2.5f, 0, -2.35f}, shadow);
  ExpectColorAt({6.5f, 0, -2.35f}, shadow);
  // Their two chunks in one draw, one shadow for both, the blur and the lawn.
  EXPECT_EQ(Graphics::Stats().draws, 4);

  DestroyNow(other.Object());
  ExpectColorAt({6.5f, 0, -2.35f}, grass);
  ExpectColorAt({-2.5f, 0, -2.35f}, shadow);
  // Where the other was, the lawn shows through: the shared mesh was built again.
  ExpectColorAt({4, 4.05f, -4}, grass);
}

TEST_F(Drawing, LargeStaticGroundIsDrawnWholeTogetherWithWhatStandsOnIt) {
  // Raised by 0.01 to lie above the lawn instead of in the same plane.
  game.Make(R"({"static": true, "components": {"MeshRenderer":
                 {"model": {"shapes": [{"plane": 60, "at": [0, 0.01, 0], "color": "sand"}]}}}})");
  Cube({3, 0.5, 3}, true);
  // Its two triangles meet in the middle, and each reaches into squares of the other.
  for (const Vec3& point : {Vec3(-8, 0, -8), Vec3(8, 0, -8), Vec3(-8, 0, 8), Vec3(0.5f, 0, 0)}) {
    ExpectColorAt(point, Content::ParseColor("sand"));
  }
  // The ground and the cube, the cube's shadow, the blur and the lawn.
  EXPECT_EQ(Graphics::Stats().draws, 4);
}

TEST_F(Drawing, OnlyThePartOfALargeStaticSeaInViewIsDrawn) {
  game.Make(R"({"static": true, "components": {"MeshRenderer": {"material": "water", "model":
                 {"shapes": [{"plane": [5, 200], "at": [-100, 0.01, 0], "color": "water",
                              "repeat": {"count": 40, "step": [5, 0, 0]}}]}}}})");
  ExpectColorAt({1, 0, 1}, Content::ParseColor("water"));
  // Of its 80 triangles, those of the strips in view and their neighbours' and the lawn's two.
  EXPECT_LE(Graphics::Stats().triangles, 2 + 8 * 2);
}

TEST_F(Drawing, ShadowsOfSmallMovingThingsShareOneDraw) {
  Cube({0, 4, 0}).Object().SetLocalScale({-2, 0.1f, 2});
  // Two colours make two different models, which can't share a draw with each other but can share
  // the shadow's.
  for (const char* color : {"wood", "stone"}) {
    game.Make(fmt::format(R"({{"position": [-6, 0, -6], "components": {{"MeshRenderer":
                             {{"model": {{"shapes": [{{"box": 1, "color": "{}"}}]}}}}}}}})",
                          color));
  }
  Shader::SetGlobalFloat("_ZoneRadius", 8);
  ExpectColorAt({2.5f, 0, 1.65f}, {81, 140, 66, 255});
  // Three models, one shadow for all, the blur and the lawn.
  EXPECT_EQ(Graphics::Stats().draws, 6);
}

TEST_F(Drawing, SeeThroughThingsShareADrawOnlyPastThingsTheyDoNotOverlap) {
  const auto sprite = [&](std::string_view name, Vec3 position) -> SceneObject& {
    SceneObject& object = game.Make(fmt::format(
        R"({{"components": {{"SpriteRenderer": {{"sprite": "particles/{}", "size": [2, 2],
             "billboard": true}}}}}})",
        name));
    object.SetPosition(position);
    return object;
  };
  // Drawn from the farthest: a disc, a dot, then a disc that may join the first.
  sprite("disc", {-6, 1, 0});
  SceneObject& dot = sprite("dot", {0, 2, 0});
  sprite("disc", {6, 3, 0});
  game.Capture();
  EXPECT_EQ(Graphics::Stats().draws, 3);  // With the lawn.

  // Now the dot is right below the last disc. Drawing that disc earlier would put it under the
  // dot, so the three stay separate.
  dot.SetPosition({6, 2, 0});
  game.Capture();
  EXPECT_EQ(Graphics::Stats().draws, 4);
}

TEST_F(Drawing, ShapesFollowTheirBonesFromTheRestPose) {
  SceneObject& puppet = game.Make(R"({
    "position": [1, 1, 0],
    "components": {"SkinnedRenderer": {"model": {"shapes": [
      {"box": 1}, {"box": 1, "at": [4, 0, 0], "bone": "Arm", "color": "danger"}]}}},
    "children": {"Arm": {"position": [1, 0, 0]}}})");
  // The arm's box is 3 beyond its bone at rest. A quarter turn carries that from +x to -z: the
  // bone at (2, 1, 0) puts the box at (2, 1, -3), with its top at 1.5.
  puppet.Find("Arm")->SetLocalEulerAngles({0, 90, 0});
  ExpectColorAt({1, 1.5f, 0}, kWhite);
  ExpectColorAt({2, 1.5f, -3}, Content::ParseColor("danger"));
}

TEST_F(Drawing, SilhouetteShowsOnlyWhatIsHidden) {
  // A copy, so that setting the colour leaves the loaded material as it is.
  const auto material = std::make_shared<Material>(*Content::Load<Material>("silhouette"));
  material->SetColor("_OutlineColor", {1, 0, 0});
  camera.AddPass(std::make_shared<CameraPass>(
      CameraPass{"Silhouettes", {{&Cube({0, 0, 0}), material}, {&Cube({-5, 0, 0}), material}}}));
  // Covers the first cube from above, which lets its silhouette show; the second stays in plain
  // sight and white.
  Cube({0, 3, 0});
  ExpectColorAt({0, 0.5f, 0}, Color{1, 0, 0});
  ExpectColorAt({-5, 0.5f, 0}, kWhite);
}

TEST_F(Drawing, PainterKeepsItsOrderWhileBatching) {
  Graphics::OnPaint().Subscribe([](Painter& painter) {
    painter.DrawRect(nullptr, {0, 0, 400, 400}, {1, 0, 0});
    painter.SetClip(Rect{0, 0, 200, 400});
    painter.DrawRect(nullptr, {0, 0, 400, 400}, {0, 1, 0});
    painter.SetClip(std::nullopt);
    painter.DrawRect(nullptr, {0, 0, 400, 200}, {0, 0, 1});
  });
  // Red remains where the clip held green back. At (-5, -5) all three rectangles overlap and the
  // last one wins, which would fail if batching changed their order.
  ExpectColorAt({5, 0, 5}, Color{1, 0, 0});
  ExpectColorAt({-5, 0, 5}, Color{0, 1, 0});
  ExpectColorAt({-5, 0, -5}, Color{0, 0, 1});
}

}  // namespace
}  // namespace holdout
