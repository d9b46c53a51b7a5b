#include "match/location/spawn_points.h"

#include <fmt/core.h>

#include "core/utility/layer_manager.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "support/test_match.h"

namespace holdout {
namespace {

/// A landing at most this much into a prop is a body that touches it.
constexpr float kTouching = 0.001f;

std::string Text(Vec3 point) { return fmt::format("{:.2f}, {:.2f}", point.x, point.z); }

/// The island's fences, barrels, boxes and the rest that a fighter can break.
std::vector<const Collider*> Props() {
  std::vector<const Collider*> props;
  for (const Collider* collider : Scenes::FindAll<Collider>()) {
    if (!collider->IsTrigger() &&
        collider->Object().Layer() == LayerManager::DestroyableObstacleLayer()) {
      props.push_back(collider);
    }
  }
  return props;
}

/// How far a fighter's body standing there keeps from the nearest of them, along the ground;
/// below 0 when it is inside one.
float Clearance(std::span<const Collider* const> props, Vec3 feet) {
  constexpr float kBodyRadius = 0.35f;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Collider* prop : props) {
    for (const float height : {0.3f, 0.75f, 1.2f}) {
      const Vec3 axis = Flat(feet) + kUp * height;
      nearest = std::min(nearest, Distance(Flat(prop->ClosestPoint(axis)), Flat(axis)));
    }
  }
  return nearest - kBodyRadius;
}

TEST(OntoOpenGround, PutsAFighterWhoLandsOnAPropDownBesideIt) {
  TestMatch match;
  const std::vector<const Collider*> props = Props();
  const struct {
    const char* prop;
    Vec3 middle;
  } rows[] = {{"Fence", {14, 0, -16}},
              {"Barrel", {9.6f, 0, -3.6f}},
              {"Box", {-8.7f, 0, -2.6f}},
              // The nearest ground outside these lies along the side of the prop itself.
              {"Barrel", {-37.4f, 0, -21}},
              {"Pot", {57.4f, 0, 24.4f}},
              {"Keg", {9, 0, -40.8f}}};

  for (const auto& [name, middle] : rows) {
    SCOPED_TRACE(fmt::format("{} at {}", name, Text(middle)));
    ASSERT_TRUE(std::ranges::any_of(props, [&](const Collider* prop) {
      return prop->Object().Name() == name &&
             Distance(Flat(prop->GetBounds().center), middle) < 0.1f;
    }));
    const Vec3 landing = OntoOpenGround(middle, 4);
    EXPECT_GE(Clearance(props, landing), -kTouching) << "put down at " << Text(landing);
    EXPECT_LT(Distance(landing, middle), 2) << "put down at " << Text(landing);
  }
}

TEST(OntoOpenGround, LeavesABodyRoomBesideEveryPropOfTheIsland) {
  TestMatch match;
  const std::vector<const Collider*> props = Props();
  ASSERT_GT(props.size(), 150u);
  for (const Collider* prop : props) {
    const Vec3 middle = Flat(prop->GetBounds().center);
    const Vec3 landing = OntoOpenGround(middle, 4);
    EXPECT_GE(Clearance(props, landing), -kTouching)
        << prop->Object().Name() << " at " << Text(middle) << ", put down at " << Text(landing);
  }
}

class OntoOpenGroundBesideAWall : public PhysicsScene {};

TEST_F(OntoOpenGroundBesideAWall, PutsAFighterWhoLandsInsideItDownBesideItsNearestFace) {
  Box({0, -0.5f, 0}, {40, 1, 40});
  // 10 long and 1 thick, along x: its faces are at z = -0.5 and 0.5.
  Box({0, 1, 0}, {10, 2, 1});
  Place(kZero, R"("NavMeshSurface": {})").GetComponent<NavMeshSurface>()->BuildNavMesh();

  const Vec3 inside{0, 0, 0.3f};
  const Vec3 landing = OntoOpenGround(inside, 4);
  // The ground begins half a unit off the north face, 0.7 away; the ways along the wall come in
  // there, and a body stands a step (0.3) back along them, about 0.76 away. The way straight
  // across from the north comes in 0.3 further out, 1 away.
  EXPECT_GT(landing.z, 0.5f) << Text(landing);
  EXPECT_LT(Distance(landing, inside), 0.85f) << Text(landing);
}

}  // namespace
}  // namespace holdout
