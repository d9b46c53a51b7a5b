/*
 * Plays one whole scene twice, from navigation and root motion through a ray hit to a ragdoll
 * fall, and demands the same result both times. Walker joins the systems: the animator says how
 * far to step, the agent says which way, and the character controller moves the figure. Any
 * difference between the runs, in any of these systems, can show up in where the head lands.
 */
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/test_game.h"

namespace holdout {
namespace {

/// Follows its agent's path by root motion, and collapses when told.
class Walker final : public Component {
 public:
  void OnCreate() override {
    GetComponent<Animator>()->OnRootMotion.Subscribe(this, &Walker::Walk);
  }
  void OnTriggerEnter(Collider& other) override { passed.push_back(other.Name()); }

  void Collapse(Vec3 push) {
    // The animator and the controller go first, or they would go on posing and moving the figure
    // against the bodies released below.
    GetComponent<Animator>()->SetEnabled(false);
    GetComponent<CharacterController>()->SetEnabled(false);
    for (RigidBody* body : GetComponentsInChildren<RigidBody>()) {
      body->SetIsKinematic(false);
      body->GetComponent<Collider>()->SetEnabled(true);
    }
    // The push has to follow the loop, since a kinematic body does not respond to forces.
    Object().FindDescendant("Head")->GetComponent<RigidBody>()->AddForce(push, ForceMode::Impulse);
    GetComponentInChildren<ParticleSystem>()->Play();
  }

  std::vector<std::string> passed;

 private:
  void Walk(Vec3 step) {
    NavMeshAgent& agent = *GetComponent<NavMeshAgent>();
    // The controller moves the object, not the agent, so the agent is told the real position
    // before it is asked for a direction.
    agent.SetNextPosition(Position());
    const Vec3 heading = Normalized(Flat(agent.Velocity()));
    Object().SetForward(heading);
    // Only the length of the root motion is used; its direction gives way to the agent's heading.
    GetComponent<CharacterController>()->Move(heading * Length(step));
  }
};

/// Gives where the figure's head comes to rest.
Vec3 RunTheCourse() {
  DriverOptions options;
  options.scene = "obstacle_course";
  options.configure = [](ApplicationConfig& config) {
    config.contentFolders.emplace_back("tests/content");
  };
  TestGame game(options);
  game.Find<NavMeshSurface>().BuildNavMesh();
  NavMeshAgent& agent = game.Find<NavMeshAgent>();
  Walker& walker = agent.Object().AddComponent<Walker>();
  // The destination is set only if the warp onto the freshly built mesh succeeded.
  EXPECT_TRUE(agent.Warp(walker.Position()) && agent.SetDestination({5, 0, 2}));

  std::optional<RaycastHit> hit;
  // Watches a fixed line across the course and stops at the first frame in which something blocks
  // it, or gives up after 600 frames.
  for (int frame = 0; frame < 600 && !hit; ++frame) {
    game.RunFrames();
    hit = Physics::Raycast({3.5f, 0.7f, -6}, kForward);
  }
  // Thrown rather than expected, because the hit is read right below.
  if (!hit) throw std::runtime_error("The figure never crossed the line of fire");
  EXPECT_EQ(hit->collider->Name(), "Figure");
  EXPECT_THAT(walker.passed, testing::ElementsAre("Gate"));

  walker.Collapse(kForward * 30.0f);
  game.Wait(0.3f);
  EXPECT_EQ(game.Find<ParticleSystem>().ParticleCount(), 24);
  game.Wait(3);
  const Vec3 head = walker.Object().FindDescendant("Head")->Position();
  EXPECT_NEAR(head.y, 0.25, 0.2);
  // The push was forward, so the head must land ahead of the walker's own position.
  EXPECT_GT(head.z, walker.Position().z);
  return head;
}

TEST(ObstacleCourse, AFigureRunsRoundAWallIsShotAndFallsTheSameWayEachTime) {
  // Compared exactly, with no tolerance.
  EXPECT_EQ(RunTheCourse(), RunTheCourse());
}

}  // namespace
}  // namespace holdout
