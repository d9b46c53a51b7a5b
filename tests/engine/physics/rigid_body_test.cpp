/*
 * Drives bodies through simulated time and checks where pushes, drag, sleep, layers and joint
 * limits leave them. The tests place objects from JSON, push or change them, let the app run on,
 * then compare positions and speeds with values worked out by hand. The ragdoll runs in an app of
 * its own, once for each call, so that two throws can be compared exactly.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_scene.h"

namespace holdout {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, EachForceModeGivesItsOwnSpeed) {
  // A push of 100 on a mass of 4 gives 100 / 4 = 25 as an impulse, and 100 when the mass is
  // ignored. The two continuous modes act for one physics step of 0.02 s: 25 * 0.02 = 0.5 and 100
  // * 0.02 = 2.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                               {ForceMode::Impulse, 25},
                                               {ForceMode::VelocityChange, 100},
                                               {ForceMode::Acceleration, 2}};
  for (const auto& [mode, speed] : cases) {
    auto& body =
        *Place(kZero, R"("RigidBody": {"mass": 4, "useGravity": false})").GetComponent<RigidBody>();
    body.AddForce({100, 0, 0}, mode);
    app.Wait(0.2f);
    EXPECT_TRUE(IsNear(body.Velocity(), {speed, 0, 0})) << int(mode);

    // Drag of 2 for one second leaves about e^-2 of the speed, or 0.96^50 = 0.13 in steps of 0.02
    // s. Dividing by the starting speed lets one bound serve all four modes.
    body.SetDrag(2);
    app.Wait(1);
    EXPECT_NEAR(body.Velocity().x / speed, 0.13f, 0.01f) << int(mode);
  }
}

TEST_F(Bodies, APieceHangsUntilFreedThenLiesUntilItsLayerLetsItSink) {
  Ground();
  SceneObject& piece = Place({80, 3, 60}, R"("BoxCollider": {"center": [0, 0.5, 0]},
                                             "RigidBody": {"isKinematic": true})");
  auto& body = *piece.GetComponent<RigidBody>();
  // An impulse on a kinematic body must leave no trace, not even later: once freed, the piece has
  // to land straight below, still at x 80 and z 60.
  body.AddForce(kUp * 50.f, ForceMode::Impulse);
  app.Wait(0.5f);
  EXPECT_EQ(piece.Position(), Vec3(80, 3, 60));

  body.SetIsKinematic(false);
  app.Wait(5);
  EXPECT_TRUE(IsNear(piece.Position(), {80, 0, 60}, 0.05f));

  // A body that has come to rest must fall again after being moved by hand, not hang at its new
  // height.
  piece.SetPosition({0, 1, 0});
  app.Wait(5);
  EXPECT_TRUE(IsNear(piece.Position(), kZero, 0.05f));
  body.AddForce(kUp * 5.f, ForceMode::Impulse);
  app.Wait(0.3f);
  EXPECT_GT(piece.Position().y, 0.5f) << "A kick wakes it";

  app.Wait(5);
  // Nothing pushes the resting piece here, so the change of layer alone has to end its contact
  // with the ground.
  piece.SetLayer(Layers::Find("Non-Collidable"));
  app.Wait(1);
  EXPECT_LT(piece.Position().y, -3);
}

TEST_F(Bodies, AJointBendsOnlyWithinItsLimits) {
  SceneObject& knee = app.Make(R"({"components": {"RigidBody": {"isKinematic": true}},
    "children": {"Knee": {"components": {
      "RigidBody": {"useGravity": false, "angularDrag": 2},
      "CapsuleCollider": {"center": [0, -0.5, 0], "radius": 0.1, "height": 1},
      "Joint": {"minAngles": [-10, 0, 0], "maxAngles": [60, 0, 0]}}}}})")
                          .Child(0);
  for (const auto& [push, angle] : {std::pair(-kForward, 60.f), std::pair(kForward, -10.f)}) {
    // The push is renewed every frame to hold the joint against its stop. The second direction
    // starts from the 60 degrees that the first reached. The sideways part tests the axes whose
    // limits are both 0.
    for (int frame = 0; frame < 120; ++frame) {
      knee.GetComponent<RigidBody>()->AddForce(push * 10.f + kRight);
      app.Step();
    }
    EXPECT_LT(Angle(knee.Rotation(), Euler(angle, 0, 0)), 3) << knee.EulerAngles().x;
    EXPECT_TRUE(IsNear(knee.Position(), kZero, 0.02f));
  }
}

/// Throws a pelvis with five limbs of two bodies each, and gives where all eleven come to rest.
std::vector<Vec3> ThrowRagdoll() {
  TestApp app;
  app.Make(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [240, 1, 200]}}})");
  // The limb has single braces because fmt copies arguments as they are; the format string below
  // has to double its own.
  constexpr std::string_view kLimb = R"("components": {"RigidBody": {"mass": 1.5, "angularDrag": 2},
      "CapsuleCollider": {"center": [0, 0, 0.15], "radius": 0.1, "height": 0.35}, "Joint": {}})";
  SceneObject& doll = app.Make(fmt::format(
      R"({{"position": [70, 1, 50], "rotation": [20, 0, 0],
           "components": {{"RigidBody": {{"mass": 5}}, "BoxCollider": {{"size": 0.4}}}},
           "children": {{"Upper": {{{0}, "children": {{"Lower": {{"position": [0, 0, 0.3], {0}}}}},
             "repeat": {{"at": [[0, 0.2, 0], [0.2, 0, 72], [0.1, -0.2, 144], [-0.1, -0.2, 216],
                                [-0.2, 0, 288]]}}}}}}}})",
      kLimb));
  doll.GetComponent<RigidBody>()->AddForce({80, 80, 0}, ForceMode::Impulse);
  app.Wait(6);

  std::vector<Vec3> positions;
  for (const RigidBody* body : doll.GetComponentsInChildren<RigidBody>()) {
    // Exactly zero, not merely slow: the bodies must have gone to sleep within the six seconds.
    EXPECT_EQ(body->Velocity(), kZero);
    EXPECT_NEAR(body->Position().y, 0.2f, 0.2f);
    if (body->Name() == "Lower") {
      EXPECT_TRUE(IsNear(body->Object().LocalPosition(), {0, 0, 0.3f}, 0.02f));
    }
    positions.push_back(body->Position());
  }
  return positions;
}

TEST(Ragdoll, ComesToRestInOnePieceAndTheSameWayEachTime) {
  const std::vector<Vec3> first = ThrowRagdoll();
  ASSERT_EQ(first.size(), 11u);
  EXPECT_GT(first.front().x, 72);
  // Compared without a tolerance, so the simulation has to repeat itself to the last bit.
  EXPECT_EQ(ThrowRagdoll(), first);
}

}  // namespace
}  // namespace holdout
