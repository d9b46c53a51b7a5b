/*
 * Keeps a body's velocities and its gathered acceleration, and enters or leaves the physics
 * world's bodies as it is enabled, disabled or switched between kinematic and free. Pushes pass
 * through Accept, which refuses values that are not finite, marks the body as disturbed and lets
 * nothing through while it is kinematic.
 */
#include "engine/physics/rigid_body.h"

#include "engine/content/fields.h"
#include "engine/physics/solver/physics_world.h"
#include "engine/system/log.h"

namespace holdout {

void RigidBody::Describe(Fields<RigidBody>& fields) {
  fields.Add("mass", &RigidBody::mass);
  fields.Add("drag", &RigidBody::drag);
  fields.Add("angularDrag", &RigidBody::angularDrag);
  fields.Add("useGravity", &RigidBody::useGravity);
  fields.Add("isKinematic", &RigidBody::isKinematic);
}

void RigidBody::SetIsKinematic(bool value) {
  if (isKinematic == value) return;
  isKinematic = value;
  // The flag has to change first, since OnEnable adds the body only if it is not kinematic.
  // Turning kinematic also clears the velocities and the gathered acceleration.
  if (IsActiveAndEnabled()) isKinematic ? OnDisable() : OnEnable();
}

float RigidBody::Mass() const {
  constexpr float kLightest = 0.001f;
  // Keeps AddForce from dividing by zero. With kLightest as the first argument, a mass that is not
  // a number also gives 0.001.
  return std::max(kLightest, mass);
}

void RigidBody::SetUseGravity(bool value) {
  useGravity = value;
  isDisturbed = true;
}

void RigidBody::SetVelocity(Vec3 value) {
  if (Accept(value)) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (Accept(value)) angularVelocity = value;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (!IsFree() || !Accept(force)) return;
  const bool feelsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // These two change the velocity now; the others gather in `acceleration`. An Impulse of 10 on a
  // mass of 2 adds 5 to the velocity, a VelocityChange of 10 adds 10.
  const bool actsAtOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  (actsAtOnce ? velocity : acceleration) += feelsMass ? force / Mass() : force;
}

void RigidBody::MovePosition(Vec3 position) { Object().SetPosition(position); }

void RigidBody::MoveRotation(Quat rotation) { Object().SetRotation(rotation); }

bool RigidBody::Accept(Vec3 push) {
  if (!IsFinite(push)) {
    Log::Error("{}: cannot take a push that is not a number", Object().Path());
    return false;
  }
  isDisturbed = true;
  return !isKinematic;
}

void RigidBody::OnEnable() {
  if (!isKinematic) PhysicsWorld::Current().Bodies().Add(*this);
}

void RigidBody::OnDisable() {
  PhysicsWorld::Current().Bodies().Remove(*this);
  velocity = kZero;
  angularVelocity = kZero;
  acceleration = kZero;
}

void RigidBody::OnLayerChanged() { PhysicsWorld::Current().Bodies().Rebuild(*this); }

}  // namespace holdout
