/*
 * Follows culling spheres from being lent to being taken back, with a real camera deciding what is
 * in view. Visibility is worked out as frames run, so each check of it comes after one.
 */
#include "core/rendering/culling_controller.h"
#include "engine/render/frame/camera.h"
#include "support/test_game.h"

namespace holdout {
namespace {

TEST(CullingController, LendsSpheresInOrderAndTakesThemBackOutOfSight) {
  TestGame game(EmptyScene());
  // Looks along z from the origin.
  auto& camera = game.Make<Camera>(R"({ "components": { "Camera": {} } })");
  CullingController culling(&camera);
  std::vector<CullingEvent> changes;
  culling.OnStateChanged.Subscribe(
      [&](CullingController&, const CullingEvent& change) { changes.push_back(change); });

  EXPECT_EQ(culling.Pop({0, 0, 10}, 1), 0);
  // This sphere is behind the camera. It starts out hidden and stays so, which is no change and
  // raises no event.
  EXPECT_EQ(culling.Pop({0, 0, -10}, 1), 1);
  game.RunFrames();
  EXPECT_TRUE(culling.IsSphereVisible(0));
  EXPECT_FALSE(culling.IsSphereVisible(1));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].index, 0);
  EXPECT_TRUE(changes[0].isVisible);

  culling.SetSpherePosition(1, {0, 0, 12});
  culling.Push(0);
  game.RunFrames();
  EXPECT_FALSE(culling.IsSphereVisible(0)) << "Parked far below";
  EXPECT_TRUE(culling.IsSphereVisible(1));

  // The index given back is lent again before a new one. With 0 and 1 taken, the loop starts at 2
  // and uses up the rest.
  EXPECT_EQ(culling.Pop(kZero, 1), 0);
  for (int taken = 2; taken < CullingController::GROUP_LIMIT; ++taken) culling.Pop(kZero, 1);
  EXPECT_EQ(culling.Pop(kZero, 1), std::nullopt);
}

}  // namespace
}  // namespace holdout
