#include "combat/projectiles/fly_component.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "support/test_game.h"

namespace holdout {
namespace {

/// Tells whether its last contact was a bounce.
class ProbedFly final : public FlyComponent {
 public:
  using FlyComponent::IsRicocheting;
};

DriverOptions WithProbe() {
  return EmptyScene([](TypeRegistry& types) { types.Add<ProbedFly>(); });
}

/// A thin wall across the z axis at `z`, which bounces what hits it unless told otherwise.
void Wall(TestGame& game, float z, std::string_view handlers = R"(":RicochetSurface")",
          bool linked = true) {
  const std::string link =
      linked ? fmt::format(R"(, "ColliderLink": {{ "eventHandlers": [{}] }})", handlers) : "";
  SceneObject& wall = game.Make(fmt::format(R"({{ "components": {{
    "BoxCollider": {{ "size": [4, 4, 0.1] }}, "RicochetSurface": {{}} {} }} }})",
                                            link));
  wall.SetPosition({0, 0, z});
}

TEST(FlyComponent, BouncesWithinItsBudgetStopsOrSticksAndIgnoresWhatHasNoLink) {
  enum class Walls { Bouncing, Plain, Unlinked };
  // Fired along +z from between two walls, at z = 2 and z = -2, for a second at 10 units a second.
  const struct {
    std::string_view fields;
    Walls walls;
    float minZ, maxZ;
    bool asleep, bounced;
  } cases[] = {
      // Off the first wall, then through the second: its one ricochet has been used.
      {R"("elasticity": 1)", Walls::Bouncing, -12, -2, false, false},
      {R"("elasticity": 1, "maxRicochetsNumber": -1)", Walls::Bouncing, -2, 2, false, true},
      {R"("elasticity": 1, "maxRicochetsNumber": 0)", Walls::Bouncing, 2, 12, false, false},
      {R"("elasticity": 0)", Walls::Bouncing, 1.9f, 2, true, true},
      {R"("elasticity": 1, "isStucking": true)", Walls::Bouncing, 1.9f, 2, true, false},
      {R"("elasticity": 1)", Walls::Plain, 2, 12, false, false},
      {R"("elasticity": 1)", Walls::Unlinked, 2, 12, false, false},
  };
  for (const auto& [fields, walls, minZ, maxZ, asleep, bounced] : cases) {
    TestGame game(WithProbe());
    const std::string handlers = walls == Walls::Plain ? "" : R"(":RicochetSurface")";
    Wall(game, 2, handlers, walls != Walls::Unlinked);
    Wall(game, -2, handlers, walls != Walls::Unlinked);
    auto& fly = game.Make<ProbedFly>(
        fmt::format(R"({{ "components": {{ "ProbedFly": {{ "gravity": 0, {} }} }} }})", fields));

    fly.StartFly({0, 0, 10});
    for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) {
      fly.UpdateFly(fly.Object(), Driver::kFrameTime);
    }
    EXPECT_GT(fly.Position().z, minZ) << fields;
    EXPECT_LT(fly.Position().z, maxZ) << fields;
    EXPECT_EQ(fly.IsSleep(), asleep) << fields;
    EXPECT_EQ(fly.IsRicocheting(), bounced) << fields;
  }
}

TEST(FlyComponent, FallsAtItsGravityAndSleepsOnceSlowerThanItsLeast) {
  TestGame game(EmptyScene());
  auto& fly = game.Make<FlyComponent>(R"({ "components": { "FlyComponent": { "gravity": 6 } } })");
  fly.StartFly({0, 3.05f, 0});
  for (int frame = 0; frame <= Driver::kFramesPerSecond / 2; ++frame) {
    fly.UpdateFly(fly.Object(), Driver::kFrameTime);
  }
  // Each frame takes a tenth off the speed before the move; the thirtieth leaves 0.05, which is
  // below the least speed of 0.1, and it stops there, 0.75 up.
  EXPECT_TRUE(fly.IsSleep());
  EXPECT_NEAR(fly.Speed().y, 0.05f, 0.001f);
  EXPECT_NEAR(fly.Position().y, 0.75f, 0.001f);
}

TEST(FlyComponent, HangsFromWhatItSticksIntoButNotFromTheGround) {
  for (const std::string_view layer : {"Default", "Ground"}) {
    TestGame game(EmptyScene());
    SceneObject& wall = game.Make(fmt::format(R"({{ "layer": "{}", "components": {{
      "BoxCollider": {{ "size": [4, 4, 0.1] }}, "ColliderLink": {{}} }} }})",
                                              layer));
    wall.SetPosition({0, 0, 2});
    auto& fly = game.Make<FlyComponent>(
        R"({ "components": { "FlyComponent": { "gravity": 0, "isStucking": true } } })");
    SceneObject* const before = fly.Object().Parent();

    fly.StartFly({0, 0, 10});
    for (int frame = 0; frame < Driver::kFramesPerSecond / 2; ++frame) {
      fly.UpdateFly(fly.Object(), Driver::kFrameTime);
    }
    ASSERT_TRUE(fly.IsSleep()) << layer;
    EXPECT_EQ(fly.Object().Parent(), layer == "Ground" ? before : &wall) << layer;
  }
}

}  // namespace
}  // namespace holdout
