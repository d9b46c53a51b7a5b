/*
 * Joins collider index, free bodies and trigger contacts into one world, set up from the physics
 * settings.
 */
#include "engine/physics/solver/physics_world.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/solver/triggers.h"
#include "engine/system/time.h"

namespace holdout {

PhysicsWorld::PhysicsWorld() : defaultLayers(~Layers::Mask({"Ignore Raycast"})) {
  const auto settings = Content::Load<PhysicsSettings>("PhysicsSettings");
  bodies.SetGravity(settings->Gravity());
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    colliders.SetLayersMeeting(layer, settings->LayersMeeting(layer));
  }
}

void PhysicsWorld::Step() {
  bodies.Step(Time::kFixedDelta);
  // Comes after the bodies have moved, so that contacts reflect where this step has left them.
  UpdateTriggers(colliders);
}

}  // namespace holdout
