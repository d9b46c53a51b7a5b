/*
 * Builds small walkable scenes from colliders, bakes a navigation mesh over them and checks point
 * sampling, path planning and the agents that follow paths. Scenery is placed first and then
 * baked, while obstacles may open or shut the way afterwards without another bake. Agents come in
 * two kinds here: planners, which are told their position by the test, and one that drives its own
 * object.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_scene.h"

namespace holdout {
namespace {

using enum NavMeshPathStatus;

class Navigation : public PhysicsScene {
 protected:
  // Takes in the scenery placed so far, so call it after the boxes are set out. An empty outline
  // sets no limit on the walkable area; the surface is returned for tests that destroy it.
  NavMeshSurface& Bake(std::vector<Vec2> within = {}) {
    auto& surface = *Place(kZero, R"("NavMeshSurface": {})").GetComponent<NavMeshSurface>();
    surface.BuildNavMesh(std::move(within));
    return surface;
  }

  // The top face lies at y = 0 and the yard reaches 20 from the origin on each side.
  void Yard() { Box({0, -0.5f, 0}, {40, 1, 40}); }

  /// A wall right across the yard at z = 0, but for a gate 2 wide at x = 10.
  void WallWithGate() {
    // Covers x from -20 to 9, and the next box from 11 to 20, which leaves the gate between.
    Box({-5.5f, 1, 0}, {29, 2, 0.2f});
    Box({15.5f, 1, 0}, {9, 2, 0.2f});
  }

  // Fills the gap from x = 9 to 11. The obstacle blocks the mesh while it stands there and is
  // active, and gives the way back when moved or switched off.
  SceneObject& ShutGate() {
    return Place({10, 1, 0}, R"("BoxCollider": {"size": 2}, "NavMeshObstacle": {"size": 2})");
  }

  // With updatePosition off the agent leaves its object where it is, and the test reports progress
  // through SetNextPosition.
  NavMeshAgent& Planner(Vec3 position) {
    return *Place(position, R"("NavMeshAgent": {"updatePosition": false})")
                .GetComponent<NavMeshAgent>();
  }
};

TEST_F(Navigation, FlatGroundIsReportedExactlyEvenBesideAStep) {
  Yard();
  Box({0, 0.125f, 12}, {6, 0.25f, 6});
  Bake();
  for (float x = -18; x < 18; x += 0.5f) {
    // The step begins at z = 9, so the samples at 8.7 lie just 0.3 from it and must not be lifted
    // by its height. The comparison is exact, with no tolerance for a coarse grid.
    for (const float z : {-8.f, 0.37f, 4.f, 8.7f}) {
      ASSERT_EQ(NavMesh::SamplePosition({x, 1.4f, z}, 1.5f), Vec3(x, 0, z)) << x << ", " << z;
    }
  }
  EXPECT_EQ(NavMesh::SamplePosition({0, 0, 12}, 1), Vec3(0, 0.25f, 12));
  EXPECT_EQ(NavMesh::CalculatePath(kZero, {0, 0.25f, 12}).status, Complete);
}

TEST_F(Navigation, TheNearestPointLiesWithinATrueRadiusAndOutsideSolids) {
  Yard();
  Box({0, 4, 0}, Vec3(8));
  Place({12, 0, 0}, R"("SphereCollider": {"radius": 3})");
  Place({-12, 1, 0}, R"("BoxCollider": {"size": 4, "isTrigger": true})");
  Walker({-12, 0, 0});
  Bake();

  // The yard's corner is drawn in to 19.5, so this is over 2 away, though within 2 on each axis.
  EXPECT_FALSE(NavMesh::SamplePosition({21, 0, 21}, 2));
  EXPECT_TRUE(NavMesh::SamplePosition({21, 0, 21}, 3));
  EXPECT_FALSE(NavMesh::SamplePosition(kZero, 4));
  // The box ends at x = 4 and agents keep 0.5 away, so the nearest free ground is at about 4.5.
  // The large radius must not bring back some farther point.
  EXPECT_TRUE(IsNear(NavMesh::SamplePosition({1, 0, 0}, 60).value(), {4.6f, 0, 0}, 0.3f));
  EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 0}, 2));
  // Neither the trigger nor the character standing here takes ground away. The last argument is a
  // mask of areas, one bit for each.
  EXPECT_TRUE(NavMesh::SamplePosition({-12, 0, 0}, 0.1f, 1 << NavMesh::AreaFromName("Walkable")));
  EXPECT_FALSE(NavMesh::SamplePosition({-12, 0, 0}, 0.1f, ~NavMesh::kWalkable));
}

TEST_F(Navigation, NoGroundOutsideTheLineGivenIsWalkable) {
  Yard();
  Box({10, 0.1f, -15}, {4, 0.2f, 4});
  // A triangle with its long side along x = -10, seen from above with y for z.
  Bake({{-10, -15}, {10, 0}, {-10, 15}});

  EXPECT_EQ(NavMesh::SamplePosition({-5, 0, 0}, 0.1f), Vec3(-5, 0, 0));
  EXPECT_EQ(NavMesh::SamplePosition({-9, 0, 10}, 0.1f), Vec3(-9, 0, 10));
  // The yard beyond the line, and the step on it.
  for (const Vec3& outside : {Vec3(-12, 0, 0), Vec3(5, 0, 10), Vec3(10, 0.2f, -15)}) {
    EXPECT_FALSE(NavMesh::SamplePosition(outside, 1.2f)) << outside.x << ", " << outside.z;
  }
  // Agents keep their radius from the line, as from a wall.
  const auto edge = NavMesh::SamplePosition({-11, 0, 0}, 5);
  ASSERT_TRUE(edge);
  // The line is at x = -10 and the agent's radius is 0.5.
  EXPECT_NEAR(edge->x, -9.5f, 0.26f);
}

TEST_F(Navigation, PathsAreCompletePartialOrInvalid) {
  Yard();
  WallWithGate();
  // Nothing has been baked yet, so there is no mesh to plan on.
  EXPECT_EQ(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}).status, Invalid);
  NavMeshSurface& surface = Bake();

  const NavMeshPath open = NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5});
  ASSERT_EQ(open.status, Complete);
  EXPECT_EQ(open.corners.front(), Vec3(0, 0, -5));
  EXPECT_EQ(open.corners.back(), Vec3(0, 0, 5));
  // Each leg to the gate's near corner is about 10.5 long and the passage about 1.2, so some 22.1
  // in all, against 10 straight through the wall.
  EXPECT_NEAR(open.Length(), 22.5f, 1);

  SceneObject& gate = ShutGate();
  const NavMeshPath shut = NavMesh::CalculatePath({-9, 0, -5}, {0, 0, 5});
  ASSERT_EQ(shut.status, Partial);
  // A partial path ends at the reachable point nearest the goal: right across the wall from it,
  // not at the gate and not at the start.
  EXPECT_TRUE(IsNear(shut.corners.back(), {0, 0, -0.7f}, 0.3f));
  gate.SetPosition({10, 1, 10});
  EXPECT_EQ(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}).status, Complete);

  EXPECT_EQ(NavMesh::CalculatePath({50, 0, 0}, {0, 0, 5}).status, Invalid);
  EXPECT_EQ(NavMesh::CalculatePath({0, 0, 5}, Vec3(kNotANumber)).status, Invalid);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 5}, kNotANumber));
  DestroyNow(surface);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 5}, 1));
}

TEST_F(Navigation, APlannerFollowsItsWalkerAndDropsTheCornersPassed) {
  Yard();
  WallWithGate();
  Bake();
  NavMeshAgent& agent = Planner({0, 0, -5});
  EXPECT_EQ(agent.Destination(), Vec3(0, 0, -5));

  ASSERT_TRUE(agent.SetDestination({0, 1, 5}));
  // A goal with no mesh near it is refused, and the earlier destination stays in force.
  EXPECT_FALSE(agent.SetDestination({90, 0, 0}));
  // The goal was given at y = 1 and has been brought down onto the mesh.
  EXPECT_EQ(agent.Destination(), Vec3(0, 0, 5));
  EXPECT_GT(agent.Path().corners.size(), 2u);

  for (const Vec3& position : {Vec3(10, 0, -2), Vec3(10, 0, 2), Vec3(5, 0, 4)}) {
    // The first corner is the agent's own position, so it moves along with each report, and
    // corners already passed drop out behind it.
    agent.SetNextPosition(position);
    EXPECT_EQ(agent.Path().corners.front(), position);
  }
  EXPECT_THAT(agent.Path().corners, testing::ElementsAre(Vec3(5, 0, 4), Vec3(0, 0, 5)));
  agent.SetNextPosition({5, 0, -4});
  EXPECT_EQ(agent.Path().corners.front(), Vec3(5, 0, -4)) << "Even when put behind the wall";
  app.Step(5);
  // Five frames on, the object is still where it was placed, as only the planned position has
  // moved.
  EXPECT_EQ(agent.Position(), Vec3(0, 0, -5));

  EXPECT_TRUE(agent.Warp({3, 0.5f, 9}));
  EXPECT_FALSE(agent.HasPath());
  // Warping gives up the path and makes the landing point, set down on the mesh, the new
  // destination.
  EXPECT_EQ(agent.Destination(), Vec3(3, 0, 9));
}

TEST_F(Navigation, AnAgentPlansAgainWhenTheMeshChanges) {
  Yard();
  WallWithGate();
  SceneObject& gate = ShutGate();
  Bake();
  NavMeshAgent& agent = Planner({-15, 0, -5});
  agent.SetDestination({-15, 0, 5});
  EXPECT_EQ(agent.PathStatus(), Partial);

  // The gate stood shut during the bake, yet opening it completes the path, so it was not baked in
  // as a wall. The position reported is the same in both rounds, which leaves the gate as the only
  // cause of a change.
  for (const bool isShut : {false, true}) {
    gate.SetActive(isShut);
    agent.SetNextPosition({-15, 0, -5});
    EXPECT_EQ(agent.PathStatus(), isShut ? Partial : Complete);
  }
}

TEST_F(Navigation, AnAgentCanDriveItsOwnObject) {
  Yard();
  WallWithGate();
  Bake();
  auto& agent = *Place({0, 0, -5}, R"("NavMeshAgent": {"speed": 5})").GetComponent<NavMeshAgent>();
  agent.SetDestination({0, 0, 5});

  // The gate is about 11 along a way of 22, which takes 2.2 s at speed 5; the rest is leeway for a
  // slower pace on the way.
  app.Wait(2.6f);
  EXPECT_TRUE(IsNear(agent.Position(), {9.7f, 0, 0}, 1));
  app.Wait(3.5f);
  EXPECT_TRUE(IsNear(agent.Position(), {0, 0, 5}, 0.02f));
  // Arriving ends the path.
  EXPECT_FALSE(agent.HasPath());
}

TEST_F(Navigation, ACharacterSteeredByCornersCrossesAClutteredIsland) {
  Ground();
  // The fixed seeds scatter the same rocks and trees on each run, so the bound on the length
  // walked is repeatable.
  app.Make(R"({"children": {
    "Rock": {"components": {"BoxCollider": {"size": [2, 3, 0.8]}},
             "repeat": {"area": [150, 110], "count": 700, "spacing": 2, "seed": 1, "yaw": [0, 360]}},
    "Tree": {"components": {"CapsuleCollider": {"radius": 0.3, "height": 6}},
             "repeat": {"area": [150, 110], "count": 500, "spacing": 2, "seed": 2}}}})");
  Bake();

  const Vec3 start(-80, 0, -60);
  const Vec3 goal(80, 0, 60);
  auto& mover = *Walker(start).GetComponent<CharacterController>();
  NavMeshAgent& agent = Planner(start);
  ASSERT_TRUE(agent.SetDestination(goal));
  ASSERT_EQ(agent.PathStatus(), Complete);

  constexpr float kStride = 0.07f;
  float walked = 0;
  for (; walked < 300 && Distance(mover.Position(), goal) > 0.3f; walked += kStride) {
    const std::vector<Vec3>& corners = agent.Path().corners;
    // Once within 0.5 of the next corner, aim at the one after it, because a stride toward a
    // corner almost reached has hardly any direction left. The last corner is the goal and is not
    // skipped.
    const bool isAtCorner = corners.size() > 2 && Distance(corners[0], corners[1]) < 0.5f;
    mover.Move(Normalized(corners[isAtCorner ? 2 : 1] - mover.Position()) * kStride);
    // The controller may slide along a rock instead of going where it was steered, so the planner
    // is told where it really ended up.
    agent.SetNextPosition(mover.Position());
  }
  // Counts strides attempted, not ground gained, so time spent pushing against a rock uses up the
  // allowance too.
  EXPECT_LT(walked, 225) << "It is 200 as the crow flies";
}

}  // namespace
}  // namespace holdout
