/*
 * Hands the collider, controller, body, joint and settings types of the physics to a type registry
 * in a single call.
 */
#include "engine/physics/register_types.h"

#include "engine/content/fields.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigid_body.h"

namespace holdout {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, RigidBody, Joint,
            PhysicsSettings>();
}

}  // namespace holdout
