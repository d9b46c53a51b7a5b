/*
 * Runs one table of cases over many kinds of tween, each moving a different property of a camera,
 * light, material, particle system or quad. A case gives the components as content text, a
 * function that reads the property back, and the value expected when the curve overshoots. The
 * loop builds an object for the case, samples the tween directly without waiting for time to pass,
 * and compares the readings. The readers scale their values so that one set of expected numbers
 * serves all the cases.
 */
#include <gtest/gtest.h>

#include "core/rendering/quads.h"
#include "core/tweens/tweener.h"
#include "engine/effects/particle_system.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "support/test_app.h"

namespace holdout {
namespace {

TEST(TweenKinds, GoFromTheirBeginAndAnOvershootingCurveCarriesOnlyTheUnclampedOnesPastTheEnd) {
  struct Case {
    std::string components;
    std::function<float(SceneObject&)> read;
    float overshot;  // where a curve of 2 takes it: 10 unclamped, 6 clamped
  };
  // Some readers below hold this by reference, so it has to live as long as the table does.
  const auto camera = [](SceneObject& o) -> Camera& { return *o.GetComponent<Camera>(); };
  // Every kind goes from 2 to 6 as it is read, so that halfway is 4.
  const Case cases[] = {
      {R"("TweenAmbientLight": {"beginColor": [0.2, 0, 0, 1], "endColor": [0.6, 0, 0, 1]})",
       [](SceneObject&) { return Lighting::Ambient().r * 10; }, 6},
      {R"("Camera": {}, "TweenCameraHeight": {"beginHeight": 0.2, "endHeight": 0.6})",
       [&](SceneObject& o) { return camera(o).Viewport().height * 10; }, 10},
      {R"("Camera": {}, "TweenCameraSize": {"beginSize": 2, "endSize": 6})",
       [&](SceneObject& o) { return camera(o).OrthographicSize(); }, 10},
      {R"("Camera": {}, "TweenFOV": {"beginFOV": 20, "endFOV": 60})",
       [&](SceneObject& o) { return camera(o).FieldOfView() / 10; }, 10},
      {R"("MeshRenderer": {}, "TweenMaterialTransparency": {"beginTransparency": 0.2,
                                                             "endTransparency": 0.6})",
       [](SceneObject& o) {
         // Read from the shared material, so the tween's change must be visible there.
         return o.GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_Transparency") * 10;
       },
       6},
      {R"("ParticleSystem": {}, "TweenParticleSystemStartSize": {"beginSize": 2, "endSize": 6})",
       [](SceneObject& o) { return o.GetComponent<ParticleSystem>()->StartSize(); }, 10},
      {R"("MeshRenderer": {}, "ColorQuad": {},
          "TweenTextureOffset": {"beginOffset": [2, 0], "endOffset": [6, 0]})",
       [](SceneObject& o) { return o.GetComponent<ColorQuad>()->Offset().x; }, 6},
      {R"("ColorQuad": {}, "TweenColor": {"beginColor": [0.2, 0, 0, 1], "endColor": [0.6, 0, 0, 1]})",
       [](SceneObject& o) { return o.GetComponent<ColorQuad>()->TintColor().r * 10; }, 6},
  };
  TestApp app;
  for (const auto& [components, read, overshot] : cases) {
    // Asking for the base type finds whichever tween the case names, so the loop needs no
    // knowledge of its kind.
    auto& tween = app.Make<Tweener>(R"({"components": {)" + components + "}}");
    tween.Sample(0, false);
    EXPECT_NEAR(read(tween.Object()), 2, 1e-3f) << components;
    tween.Sample(0.5f, false);
    EXPECT_NEAR(read(tween.Object()), 4, 1e-3f) << components;
    // The curve gives 2 for any factor, so the plain samples have to come first. Unclamped, the
    // value becomes 2 + 2 * (6 - 2) = 10; clamped, the factor counts as 1 and it stops at 6.
    tween.SetAnimationCurve(Curve::Constant(2));
    tween.SwitchOnCurve();
    tween.Sample(1, false);
    EXPECT_NEAR(read(tween.Object()), overshot, 1e-3f) << components;
  }
}

}  // namespace
}  // namespace holdout
