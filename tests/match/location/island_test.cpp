/*
 * Proves that the island's layout can be played, using its navigation mesh and colliders instead
 * of a match. The fixture loads the scene, bakes the mesh and lets it run for half a second. The
 * tests then sample points and ask for a path to each from one fixed square, so a spot counts as
 * good only if it connects to the rest of the island.
 */
#include <fmt/core.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "match/world/house.h"
#include "match/world/location_trigger_hider.h"
#include "match/world/spot_collector.h"
#include "progression/missions/pickups/daily_quest_items.h"
#include "support/test_game.h"

namespace holdout {
namespace {

// Where each path starts. It has to lie on the mesh itself, or no point would count as reachable.
constexpr Vec3 kSquare{0, 0, -2};

std::string Text(Vec3 point) { return fmt::format("{:.1f}, {:.1f}", point.x, point.z); }

/// The island alone, with its navigation mesh.
class Island : public testing::Test {
 protected:
  Island() {
    game.Make<NavMeshSurface>(R"({"components": {"NavMeshSurface": {"size": [176, 10, 132]}}})")
        .BuildNavMesh();
    game.Wait(0.5f);
  }

  static bool IsReachable(Vec3 point) {
    // A path that stops short at the closest point it can get to is not `Complete` and does not
    // count.
    return NavMesh::CalculatePath(kSquare, point).status == NavMeshPathStatus::Complete;
  }

  static DriverOptions IslandScene() {
    DriverOptions options;
    options.scene = "map_capture";
    return options;
  }

  // Built before the constructor's body runs, so the scene is already loaded when the mesh is
  // baked. `IslandScene` is static because the fixture is not yet complete at that point.
  TestGame game{IslandScene()};
};

TEST_F(Island, EverySpotIsClearAndCanBeWalkedTo) {
  std::vector<Vec3> spots;
  for (SpotCollector* collector : Scenes::FindAll<SpotCollector>()) {
    EXPECT_GE(collector->Object().Children().size(), 45u);
    for (SceneObject* spot : collector->Object().Children()) spots.push_back(spot->Position());
  }
  for (auto* place : Scenes::FindAll<DailyQuestItemPlace>()) spots.push_back(place->Position());

  for (Vec3 spot : spots) {
    const std::optional<Vec3> ground = NavMesh::SamplePosition(spot, 0.6f);
    // The check for ground comes first, so an empty result fails the test instead of being
    // dereferenced.
    EXPECT_TRUE(ground && IsReachable(*ground)) << Text(spot);
    // The sphere spans 0.3 to 1.5 above the spot: clear of the ground, but where a body would be.
    // Triggers may overlap it, solid colliders may not.
    for (Collider* collider : Physics::OverlapSphere(spot + kUp * 0.9f, 0.6f)) {
      EXPECT_TRUE(collider->IsTrigger()) << Text(spot) << " is in " << collider->Object().Name();
    }
  }
}

TEST_F(Island, HasNoPocketThatCannotBeLeft) {
  for (float x = -84; x <= 84; x += 2) {
    for (float z = -64; z <= 64; z += 2) {
      // A small radius beside a step of 2, so that a point over a gap in the mesh is skipped, not
      // moved to ground some way off.
      const std::optional<Vec3> ground = NavMesh::SamplePosition({x, 0, z}, 0.3f);
      if (ground) {
        EXPECT_TRUE(IsReachable(*ground)) << Text(*ground);
      }
    }
  }
  // Indoors also at the height of the furniture, whose tops nobody can climb onto.
  const auto isIndoors = [](Vec3 point) {
    return std::ranges::any_of(Physics::OverlapSphere(point, 0.05f), [](const Collider* collider) {
      return collider->GetComponent<LocationTriggerHider>() != nullptr;
    });
  };
  // No point of a square is further than 0.36 from a sampled corner, which is less than the 0.4
  // searched, so nothing at that height falls between the samples.
  constexpr float kStep = 0.5f;
  for (const House* house : Scenes::FindAll<House>()) {
    for (float x = -House::RADIUS; x <= House::RADIUS; x += kStep) {
      for (float z = -House::RADIUS; z <= House::RADIUS; z += kStep) {
        const std::optional<Vec3> top =
            NavMesh::SamplePosition(house->Position() + Vec3{x, 1.2f, z}, 0.4f);
        // The square scanned can reach past the walls, so points outside are dropped here.
        if (top && isIndoors(*top)) {
          EXPECT_TRUE(IsReachable(*top)) << house->Object().Name() << " at " << Text(*top);
        }
      }
    }
  }
}

}  // namespace
}  // namespace holdout
