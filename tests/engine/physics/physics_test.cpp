/*
 * Checks ray, sphere and box queries against colliders whose hit points can be worked out by hand.
 * Queries answer at once from the present state of the scene, including moves, resizes and
 * deactivation made just before, so few tests step the application. The cases also cover layers,
 * shapes the query starts in, scaled parents and input that is not a number.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_scene.h"

namespace holdout {
namespace {

using Casts = PhysicsScene;

TEST_F(Casts, RayMeetsEachShapeOnItsSurface) {
  const struct {
    const char* collider;
    Vec3 point;
    Vec3 normal;
  } cases[] = {
      {R"("BoxCollider": {"size": [2, 2, 4]})", {0, 0.6f, 8}, {0, 0, -1}},
      {R"("SphereCollider": {"radius": 1, "isTrigger": true})", {0, 0.6f, 9.2f}, {0, 0.6f, -0.8f}},
      {R"("CapsuleCollider": {"radius": 1, "height": 4})", {0, 0.6f, 9}, {0, 0, -1}},
      {R"("CapsuleCollider": {"radius": 1, "height": 4, "axis": "Z"})",
       {0, 0.6f, 8.2f},
       {0, 0.6f, -0.8f}},
  };
  for (const auto& [collider, point, normal] : cases) {
    SCOPED_TRACE(collider);
    SceneObject& target = Place({0, 0, 10}, collider);
    // The direction is a thousandth long, yet the distance comes back in world units, so its
    // length must not matter.
    const auto hit = Physics::Raycast({0, 0.6f, 0}, {0, 0, 0.001f});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(IsNear(hit->point, point));
    EXPECT_TRUE(IsNear(hit->normal, normal));
    // The ray starts at z = 0 and runs along z, so the distance equals the z of the point hit. For
    // the sphere, 0.6 above its centre, that is 10 - sqrt(1 - 0.36) = 9.2.
    EXPECT_NEAR(hit->distance, point.z, 0.001f);
    EXPECT_EQ(&hit->collider->Object(), &target);
    // A range just 0.01 short of the surface must miss.
    EXPECT_FALSE(Physics::Raycast({0, 0.6f, 0}, kForward, point.z - 0.01f));
    DestroyNow(target);
  }
}

TEST_F(Casts, FindTheNearestOnTheirLayersButNotWhatTheyStartIn) {
  Box(kZero, Vec3(3));
  Box({0, 0, 9}, kOne);
  Box({0, 0, 6}, kOne).SetLayer(Layers::Find("Loot"));
  Box({0, 0, 3}, kOne).SetLayer(Layers::Find("Ignore Raycast"));

  // The box around the start is passed over and so is the one at 3, whose layer is ignored by
  // default. The next is at 6, with its face at 5.5.
  EXPECT_NEAR(Physics::Raycast(kZero, kForward).value().distance, 5.5f, 0.001f);
  EXPECT_NEAR(Physics::SphereCast(kZero, 0.5f, kForward).value().distance, 5, 0.001f);
  const auto wall =
      Physics::BoxCast(kZero, Vec3(0.5f), kForward, Euler(0, 45, 0), 20, Layers::Mask({"Default"}));
  ASSERT_TRUE(wall);
  // The mask leaves out the loot, so the wall's face at 8.5 is met. Turned by 45 degrees, the cast
  // box reaches ahead by half its diagonal, 0.7071.
  EXPECT_NEAR(wall->distance, 8.5f - 0.7071f, 0.001f);
  EXPECT_TRUE(IsNear(wall->normal, -kForward));

  const auto all = Physics::BoxCastAll(kZero, Vec3(0.5f), kForward, kNoRotation, 7);
  // Unlike the single casts, this one includes the box it starts in, at distance 0. The box at 9
  // would be met at 8, beyond the range of 7.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].distance, 0);
  EXPECT_NEAR(all[1].distance, 5, 0.001f);
}

TEST_F(Casts, ATumblingBoxLandsExactlyOnTheFarEndOfTheGround) {
  Ground();
  for (float angle = 0; angle < 90; angle += 7) {
    const auto hit = Physics::BoxCast({110, 5, -90}, Vec3(0.5f), {1, -1, 0}, Euler(angle, 20, 0));
    ASSERT_TRUE(hit) << angle;
    // Half the height of a unit box tilted by this angle: 0.5 when flat, about 0.707 near 45
    // degrees. The turn of 20 is about the vertical and does not change it.
    const float lowest = (std::cos(angle * kDegToRad) + std::sin(angle * kDegToRad)) / 2;
    // The cast goes down one for each one across, so each unit of drop is sqrt(2) of travel: 4.5 *
    // 1.414 = 6.36 when flat.
    EXPECT_NEAR(hit->distance, (5 - lowest) * std::sqrt(2.f), 0.002f) << angle;
    EXPECT_TRUE(IsNear(hit->normal, kUp)) << angle;
  }
}

// Explosions and punches aim at the closest point, which is often an edge.
TEST_F(Casts, ARayAtTheClosestPointHits) {
  SceneObject& crate = Box({70, 0.5f, 50}, kOne);
  crate.SetEulerAngles({0, 25, 0});
  const Collider& collider = *crate.GetComponent<Collider>();
  for (float angle = 0; angle < 360; angle += 11) {
    // Circles the crate 3 out and 1 above its centre, higher than its top, so the closest point
    // lies on an upper edge or corner and the ray just grazes the crate.
    const Vec3 from = crate.Position() + Euler(0, angle, 0) * Vec3(0, 1, 3);
    EXPECT_TRUE(Physics::Raycast(from, collider.ClosestPoint(from) - from, 5)) << angle;
  }
  // A point already inside is its own closest point.
  EXPECT_EQ(collider.ClosestPoint({70.1f, 0.7f, 50}), Vec3(70.1f, 0.7f, 50));
}

TEST_F(Casts, SeeEveryChangeAtOnce) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& box = Box(kZero, kOne);
  box.SetParent(&parent);
  // Lets the box settle into the scene first; no frame passes between the changes below and the
  // queries that must see them.
  app.Step(3);
  EXPECT_TRUE(Physics::CheckSphere(kZero, 0.1f));

  for (const float x : {10.f, 20.f}) {
    parent.SetPosition({x, 0, 0});
    EXPECT_FALSE(Physics::CheckSphere({x - 10, 0, 0}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({x, 0, 0}, 0.1f));
  }
  EXPECT_THAT(Physics::OverlapBox({23, 0, 0}, kOne), testing::IsEmpty());
  box.GetComponent<BoxCollider>()->SetSize(Vec3(5));
  // At size 5 the box reaches x = 22.5, into the space asked about; at size 1 it ended at 20.5.
  EXPECT_THAT(Physics::OverlapBox({23, 0, 0}, kOne), testing::SizeIs(1));
  parent.SetActive(false);
  EXPECT_FALSE(Physics::CheckSphere({20, 0, 0}, 5));
}

TEST_F(Casts, ShapesFollowAScaledAndMirroredParent) {
  const Collider& plank = app.Make<Collider>(R"({"scale": [-2, 2, 2], "children": {"Plank": {
      "position": [1, 0, 0], "rotation": 45,
      "components": {"BoxCollider": {"size": [0.1, 1, 2], "center": [0, 1, 0]}}}}})");

  // The offset (1, 1, 0) in the parent's space becomes (-2, 2, 0) under its scale.
  EXPECT_TRUE(IsNear(plank.GetBounds().center, {-2, 2, 0}));
  EXPECT_NEAR(plank.GetBounds().size.y, 2, 0.001f);
  // The mirror turns the plank's long axis from (1, 0, 1) to (-1, 0, 1), so its end lies on this
  // side and the place checked next, where it would be unmirrored, is empty.
  EXPECT_TRUE(Physics::CheckSphere({-3, 2, 1}, 0.05f));
  EXPECT_FALSE(Physics::CheckSphere({-1, 2, 1}, 0.05f));
}

TEST_F(Casts, NonsenseFindsNothing) {
  Box({0, 0, 5}, kZero);
  Place({0, 0, 6}, R"("CapsuleCollider": {"radius": 0, "height": 0})").SetLocalScale(kZero);
  BoxCollider& broken = *Box({0, 0, 2}, kOne).GetComponent<BoxCollider>();
  broken.SetCenter(Vec3(kNotANumber));

  EXPECT_FALSE(Physics::Raycast(kZero, kZero));
  EXPECT_FALSE(Physics::Raycast(Vec3(kNotANumber), kForward));
  EXPECT_FALSE(Physics::SphereCast(kZero, 1, Vec3(kNotANumber)));
  EXPECT_FALSE(Physics::Raycast(kZero, kForward, kNotANumber));
  EXPECT_FALSE(Physics::CheckSphere(kZero, kNotANumber));
  // The box of no size still counts as a point at z = 5, met by the sphere at 5 - 1 = 4. The
  // broken box at 2 is left out.
  EXPECT_NEAR(Physics::SphereCast(kZero, 1, kForward).value().distance, 4, 0.001f);
  app.Step(3);
  // Three steps with the broken collider and all the bad queries give a single error between them.
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("not a number")));

  broken.SetCenter(kZero);
  // A valid centre brings the box back into queries without a step, with its face at 2 - 0.5.
  EXPECT_NEAR(Physics::Raycast(kZero, kForward).value().distance, 1.5f, 0.001f);
}

}  // namespace
}  // namespace holdout
