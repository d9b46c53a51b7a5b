/*
 * Settles, when a joint is created, which body it hangs from and the rest pose.
 */
#include "engine/physics/joint.h"

#include "engine/content/fields.h"
#include "engine/physics/rigid_body.h"

namespace holdout {

void Joint::Describe(Fields<Joint>& fields) {
  fields.Add("connectedBody", &Joint::connectedBody);
  fields.Add("anchor", &Joint::anchor);
  fields.Add("minAngles", &Joint::minAngles);
  fields.Add("maxAngles", &Joint::maxAngles);
}

RigidBody* Joint::ConnectedBody() const { return connectedBody; }

void Joint::OnCreate() {
  // The search starts at the parent, since this object would find its own body.
  const SceneObject* parent = Object().Parent();
  if (!connectedBody && parent != nullptr) {
    connectedBody = parent->GetComponentInParent<RigidBody>();
  }
  if (!connectedBody || connectedBody == GetComponent<RigidBody>()) {
    throw std::logic_error("A joint needs another rigid body to hang from");
  }
  // If the connected body is turned by 30 degrees and this object by 50 about the same axis, 20 is
  // stored.
  restRotation = Inverse(connectedBody->Rotation()) * Rotation();
}

}  // namespace holdout
