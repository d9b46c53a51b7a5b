/*
 * Plays particle, trail, line and projector components in a test application and checks what they
 * show. Drawn submits a renderer to a draw list seen from high above and boxes the vertices that
 * come out, so most shape checks rest on real geometry rather than on settings. Time passes only
 * through Step and Wait, in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/projector.h"
#include "engine/effects/trail_renderer.h"
#include "engine/render/frame/draw_list.h"
#include "engine/system/random.h"
#include "support/test_app.h"

namespace holdout {
namespace {

/// The box round what a renderer shows a camera high above the origin.
Bounds Drawn(Renderer& renderer) {
  DrawList list(Viewpoint{.position = {0, 1000, 0}, .up = kForward, .forward = -kUp});
  renderer.Submit(list);
  const std::vector<Vertex>& vertices = list.LooseTriangles().vertices;
  // Starts at the first vertex, since a box begun at the origin would stretch to include it. With
  // nothing drawn the result is an empty box at zero.
  Bounds bounds{vertices.empty() ? kZero : vertices.front().position};
  for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
  return bounds;
}

TEST(ParticleSystem, IsAliveFromPlayUntilItsChildrensLastParticleHasDied) {
  TestApp app;
  auto& system = app.Make<ParticleSystem>(R"({
    "components": { "ParticleSystem": { "playOnEnable": false, "burst": 5, "lifetime": 0.2 } },
    "children": { "Smoke": { "components": {
      "ParticleSystem": { "playOnEnable": false, "burst": 1, "delay": 0.5, "lifetime": 0.5 } } } }
  })");
  EXPECT_FALSE(system.IsAlive());
  system.Play();
  EXPECT_TRUE(system.IsAlive());
  app.Step(2);
  EXPECT_EQ(system.ParticleCount(), 5);
  // About 0.93 s have now passed: the burst of 5 died at 0.2 s, but the child's particle, born at
  // 0.5 s, lives until about 1 s.
  app.Wait(0.9f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsAlive());
  app.Wait(0.2f);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, ALoopRunsUntilStoppedAndLeavesTheGamesRandomnessAlone) {
  TestApp app;
  // A copy, which stays where the shared stream stood before the system drew its random speeds.
  RandomStream untouched = Random::Stream();
  auto& system = app.Make<ParticleSystem>(
      R"({ "components": { "ParticleSystem": { "loop": true, "rate": 20, "speed": [1, 2] } } })");
  app.Wait(5);
  EXPECT_NEAR(system.ParticleCount(), 20, 1);

  system.Stop();
  // At 20 a second a steady count of 20 means a life of one second, so half are left 0.5 s after
  // the last birth.
  app.Wait(0.5f);
  EXPECT_NEAR(system.ParticleCount(), 10, 1);
  system.Clear();
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST(ParticleSystem, ParticlesFlyWithinTheBoundsAndKeepTheirColourAndPlace) {
  TestApp app;
  auto& system = app.Make<ParticleSystem>(R"({ "rotation": 90, "components": { "ParticleSystem": {
    "burst": 1, "shape": "Cone", "angle": 0, "speed": 3, "gravity": 4, "lifetime": 2,
    "size": 1, "sizeOverLife": [1, 3], "color": "#FF0000" } } })");
  app.Step();
  // Recolouring and moving the system come after the burst, so neither may touch the particle
  // already in flight.
  system.SetStartColor(kWhite);
  system.Object().SetPosition({50, 0, 0});
  app.Step(60);

  const Bounds drawn = Drawn(system);
  // One second at speed 3 along the turned forward axis gives x = 3, and gravity 4 gives y = -4 /
  // 2 = -2.
  EXPECT_NEAR(Distance(drawn.center, {3, -2, 0}), 0, 0.01);
  // Halfway through its life of 2 s the size factor is midway from 1 to 3.
  EXPECT_NEAR(drawn.size.x, 2, 0.01);
  EXPECT_TRUE(system.WorldBounds().Contains(drawn.center));
  EXPECT_EQ(system.BuildQuads({}).front().color, PackedColor(255, 0, 0, 255));
}

TEST(TrailRenderer, CoversTheRecentWayUntilCleared) {
  TestApp app;
  auto& trail =
      app.Make<TrailRenderer>(R"({ "components": { "TrailRenderer": { "time": 0.5 } } })");
  for (int frame = 1; frame <= 60; ++frame) {
    trail.Object().SetPosition(kRight * (0.2f * static_cast<float>(frame)));
    app.Step();
  }
  // The last 0.5 s are 30 frames of 0.2 each, so the trail reaches back 6 from x = 12.
  EXPECT_NEAR(Drawn(trail).Min().x, 6, 0.01);
  EXPECT_NEAR(Drawn(trail).Max().x, 12, 0.01);
  trail.Clear();
  EXPECT_EQ(Drawn(trail).size, kZero);
}

TEST(LineAndProjector, FollowTheirObject) {
  TestApp app;
  SceneObject& object = app.Make(R"({ "position": [1, 5, 0], "rotation": 90, "components": {
    "LineRenderer": { "points": [[0, 0, 0], [0, 0, 4]], "startWidth": 0.5, "flat": true },
    "Projector": { "size": 2, "height": 0 } } })");
  const Bounds line = Drawn(*object.GetComponent<LineRenderer>());
  EXPECT_NEAR(Distance(line.center, {3, 5, 0}), 0, 0.001);
  EXPECT_NEAR(Distance(line.size, {4, 0, 0.5f}), 0, 0.001);
  // The projector's size counts from the centre to each side, and its height is in world space:
  // the square lies at y = 0 although the object is at 5.
  EXPECT_EQ(Drawn(*object.GetComponent<Projector>()), (Bounds{{1, 0, 0}, {4, 0, 4}}));
}

}  // namespace
}  // namespace holdout
