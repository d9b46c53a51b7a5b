#include "combat/loot/pickups/loot_rotation.h"

#include "support/test_game.h"

namespace holdout {
namespace {

TEST(LootRotation, TurnsAboutItsOwnUpAxisAtItsSpeedInItsOwnTime) {
  // Half a turn a second, for half a second, on an object leaning 30 degrees.
  const struct { float timeScale, degrees; } cases[] = {{1, 90}, {0.5f, 45}, {0, 0}};
  for (const auto& [timeScale, degrees] : cases) {
    TestGame game(EmptyScene());
    auto& spin = game.Make<LootRotation>(R"({
      "rotation": [0, 0, 30], "components": { "LootRotation": { "rotationSpeed": 3.1415927 } }
    })");
    spin.SetCustomTimeScale(timeScale);
    const SceneObject& object = spin.Object();
    const Vec3 up = object.Up();
    const Vec3 forward = object.Forward();

    game.RunFrames(Driver::kFramesPerSecond / 2);
    EXPECT_LT(Angle(object.Up(), up), 0.01f) << timeScale;
    EXPECT_NEAR(SignedAngle(forward, object.Forward(), up), degrees, 3) << timeScale;  // A frame.
  }
}

}  // namespace
}  // namespace holdout
