/*
 * Mirrors one rigid body into Bullet for as long as it moves freely. Construction gathers the
 * body's solid colliders into one compound shape, builds a Bullet body from it and adds that to
 * the world. BeginStep then pushes velocity, drag and gravity in before a step, and EndStep brings
 * velocity and pose back out after it. Bullet places a body by its centre of mass and the scene by
 * its origin, so centerOfMass is added on the way in and taken off on the way out.
 */
#include "engine/physics/solver/free_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver/bullet_math.h"

namespace holdout {
namespace {

constexpr float kFriction = 0.6f;
/// Slender limbs would spin too readily for their joints to hold them.
constexpr float kMinInertiaPerMass = 0.02f;

/// Bodies that hang together share this number, and pass through each other.
int FamilyOf(const RigidBody& body) {
  // The cap ends the walk even where joints connect bodies in a ring.
  constexpr int kLongestChain = 32;
  const RigidBody* root = &body;
  for (int link = 0; link < kLongestChain; ++link) {
    const Joint* joint = root->GetComponent<Joint>();
    if (joint == nullptr || joint->ConnectedBody() == nullptr) break;
    root = joint->ConnectedBody();
  }
  return root->Id();
}

// A drag of 2 over 0.02 s leaves 0.96 of the speed. The clamp lets a huge drag stop the body but
// not reverse it.
float Remaining(float drag, float deltaTime) { return Clamp01(1 - drag * deltaTime); }

}  // namespace

FreeBody::FreeBody(RigidBody& body, btDynamicsWorld& world, LayerMask meets)
    : body(body), world(world) {
  for (const SceneObject* at = body.Object().Parent(); at != nullptr; at = at->Parent()) ++depth;
  GatherShapes();

  // GatherShapes must have run by now: the inertia and the start position both depend on what it
  // finds.
  btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, &compound, Inertia());
  info.m_startWorldTransform =
      ToBullet(body.Position() + body.Rotation() * centerOfMass, body.Rotation());
  info.m_friction = kFriction;
  solid = std::make_unique<btRigidBody>(info);
  solid->setUserPointer(this);
  solid->setUserIndex(FamilyOf(body));
  world.addRigidBody(solid.get(), int(LayerMask::Of(body.Object().Layer()).bits), int(meets.bits));
  RememberPose();
}

FreeBody::~FreeBody() { world.removeRigidBody(solid.get()); }

void FreeBody::GatherShapes() {
  Vec3 sum = kZero;
  for (Collider* collider : body.GetComponentsInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
    const Convex convex = collider->WorldShape();
    if (collider->AttachedBody() != &body || !convex.IsSound()) continue;
    // Both lists grow together, so a child's number in the compound is also its collider's index,
    // which ColliderAt relies on.
    colliders.emplace_back(collider);
    shapes.emplace_back(convex);
    sum += convex.center;
  }
  if (shapes.empty()) return;

  // A plain average that ignores size: centres at x = 0 and x = 2 give 1.
  const Vec3 middle = sum / float(shapes.size());
  centerOfMass = Inverse(body.Rotation()) * (middle - body.Position());
  const btTransform frame = ToBullet(middle, body.Rotation());
  for (const BulletShape& part : shapes) {
    // The compound keeps only a raw pointer, so `shapes` is declared before it and outlives it.
    compound.addChildShape(frame.inverseTimes(part.pose), part.shape.get());
  }
}

btVector3 FreeBody::Inertia() const {
  btVector3 inertia(0, 0, 0);
  if (!shapes.empty()) compound.calculateLocalInertia(body.Mass(), inertia);
  // A body of mass 10 gets at least 0.2 about each axis, and one without shapes gets exactly this
  // floor.
  inertia.setMax(ToBullet(Vec3(kMinInertiaPerMass * body.Mass())));
  return inertia;
}

// The comparison is exact, and a pose set by EndStep counts as well until RememberPose is called.
bool FreeBody::WasDisplaced() const { return body.Object().LocalToWorld() != lastPose; }

void FreeBody::RememberPose() { lastPose = body.Object().LocalToWorld(); }

Extent FreeBody::Surroundings(float deltaTime) const {
  constexpr float kMargin = 0.3f;
  btVector3 min;
  btVector3 max;
  solid->getAabb(min, max);
  const Extent extent{FromBullet(min), FromBullet(max)};
  // With a velocity of -6 along x and a step of 0.02 s, the growth is 0.42 along x and 0.3 along
  // the resting axes.
  return extent.Grown(glm::abs(body.velocity) * deltaTime + kMargin);
}

Collider* FreeBody::ColliderAt(int index) const {
  return index >= 0 && index < std::ssize(colliders) ? colliders[index].Get() : nullptr;
}

void FreeBody::BeginStep(Vec3 gravity, float deltaTime) {
  if (std::exchange(body.isDisturbed, false)) Wake();
  // Acceleration is used up here, so it acts for one step unless set again. Velocity 5,
  // acceleration 10, drag 1 and a step of 0.02 s give (5 + 0.2) * 0.98 = 5.096.
  const Vec3 velocity = body.velocity + std::exchange(body.acceleration, kZero) * deltaTime;
  solid->setGravity(ToBullet(body.useGravity ? gravity : kZero));
  solid->setLinearVelocity(ToBullet(velocity * Remaining(body.drag, deltaTime)));
  solid->setAngularVelocity(
      ToBullet(body.angularVelocity * Remaining(body.angularDrag, deltaTime)));
}

void FreeBody::EndStep() {
  body.velocity = FromBullet(solid->getLinearVelocity());
  body.angularVelocity = FromBullet(solid->getAngularVelocity());
  // One that sleeps still has to stay put under a parent that does not.
  if (!IsAwake() && !WasDisplaced()) return;

  const btTransform& pose = solid->getWorldTransform();
  const Quat rotation = FromBullet(pose.getRotation());
  // With centerOfMass (0, 1, 0) and no rotation, a Bullet origin at height 3 puts the object at
  // height 2.
  body.Object().SetPose(FromBullet(pose.getOrigin()) - rotation * centerOfMass, rotation);
}

// Both frames sit at the anchor, one turned as the body is now and one as it would be at rest, so
// the angles measure the departure from rest. The joint needs a connected body, and the caller has
// to add the result to the world.
std::unique_ptr<btTypedConstraint> FreeBody::Hang(const Joint& joint, FreeBody* holder) {
  const Vec3 pivot = body.Object().TransformPoint(joint.anchor);
  const btTransform posed = ToBullet(pivot, body.Rotation());
  const btTransform atRest = ToBullet(pivot, joint.connectedBody->Rotation() * joint.restRotation);
  btRigidBody& other = holder != nullptr ? *holder->solid : btTypedConstraint::getFixedBody();

  // Bullet measures how the first body is turned against the second.
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *solid, other, solid->getWorldTransform().inverseTimes(posed),
      other.getWorldTransform().inverseTimes(atRest));

  // A limb that an animation has left beyond its limits must not snap back into them.
  constexpr float kMaxTwist = 80;  // Bullet's angles break down as y nears a right angle.
  const Vec3 reach = Vec3(180, kMaxTwist, 180) * kDegToRad;
  const Vec3 now(constraint->getAngle(0), constraint->getAngle(1), constraint->getAngle(2));
  // For y, a minimum of -20 with the limb at -35 widens to -35, but with the limb at -85 it stops
  // at -80.
  constraint->setAngularLowerLimit(
      ToBullet(glm::max(glm::min(joint.minAngles * kDegToRad, now), -reach)));
  constraint->setAngularUpperLimit(
      ToBullet(glm::min(glm::max(joint.maxAngles * kDegToRad, now), reach)));
  return constraint;
}

}  // namespace holdout
