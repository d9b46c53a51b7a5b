/*
 * Walks an upright capsule among the solid shapes of the physics world. A move gathers the shapes
 * nearby once, lets `CapsuleWalk` find out how far the capsule gets, and then stores the ground
 * contact, the velocity and the new position. The ground contact of one move is an input to the
 * next.
 */
#include "engine/physics/character_controller.h"

#include "engine/content/fields.h"
#include "engine/physics/solver/capsule_walk.h"
#include "engine/physics/solver/physics_world.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

/// The solid shapes within `reach` of a character. Loose bodies are walked through, and of another
/// character only the capsule counts.
std::vector<Convex> SolidsAround(const Collider& character, const Convex& capsule, Vec3 reach) {
  ColliderIndex& index = PhysicsWorld::Current().Colliders();
  const LayerMask mask = index.LayersMeeting(character.Object().Layer());
  std::vector<Convex> solids;
  for (const ColliderEntry* entry : index.Near(capsule.GetExtent().Grown(reach), mask)) {
    const bool isOtherCharacter = entry->isCharacter && entry->collider != &character;
    if (isOtherCharacter || entry->IsScenery()) solids.push_back(entry->shape);
  }
  return solids;
}

}  // namespace

void CharacterController::Describe(Fields<CharacterController>& fields) {
  CapsuleCollider::Describe(fields);
  fields.Add("stepOffset", &CharacterController::stepOffset);
  fields.Add("slopeLimit", &CharacterController::slopeLimit);
}

void CharacterController::Move(Vec3 motion) {
  if (!IsActiveAndEnabled()) return;
  const Convex capsule = WorldShape();
  if (!IsFinite(motion) || !capsule.IsSound()) {
    Log::Error("{}: cannot make a move that is not a number", Object().Path());
    return;
  }

  // Being pushed out of one thing must not push the capsule unseen into the next.
  const Vec3 reach(Length(motion) + stepOffset + capsule.radius);
  // For a motion of 0.2, a step of 0.3 and a radius of 0.5, shapes within 1.0 of the capsule's
  // extent are gathered.
  const std::vector<Convex> solids = SolidsAround(*this, capsule, reach);
  CapsuleWalk walk(capsule, solids, stepOffset, slopeLimit);
  isGrounded = walk.Move(motion, isGrounded);

  // Taken from the way actually covered, so a blocked character is slow: 0.05 in 0.02 seconds
  // gives 2.5. A frame without duration gives zero instead of a division by zero.
  velocity = Time::Delta() > 0 ? walk.Offset() / Time::Delta() : kZero;
  if (walk.Offset() != kZero) Object().SetPosition(Position() + walk.Offset());
}

Convex CharacterController::WorldShape() const {
  Convex shape = CapsuleCollider::WorldShape();
  // The scaled sizes stay but the object's rotation is dropped, so a tilted object keeps an
  // upright capsule.
  shape.axes = glm::mat3(1);
  return shape;
}

void CharacterController::OnDisable() {
  CapsuleCollider::OnDisable();
  // Once enabled again, the next move must not start from stale ground contact.
  isGrounded = false;
  velocity = kZero;
}

}  // namespace holdout
