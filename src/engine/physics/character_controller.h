#pragma once

#include "engine/physics/collider.h"

namespace holdout {

/// The upright capsule that walks a character: it slides along walls, takes small steps and
/// sets off triggers. Writing the object's position simply puts it there.
class CharacterController final : public CapsuleCollider {
 public:
  static void Describe(Fields<CharacterController>& fields);

  /// Moves the object by `motion`, as far as solid colliders allow. There is no gravity in it.
  /// Does nothing while disabled.
  void Move(Vec3 motion);

  /// Whether the last move ended on the ground. False until the first move.
  bool IsGrounded() const { return isGrounded; }
  /// The last move, as it turned out, over the frame time.
  Vec3 Velocity() const { return velocity; }

  Convex WorldShape() const override;

 private:
  void OnDisable() override;

  float stepOffset = 0.3f;  ///< The highest step it climbs, and the deepest it follows down.
  float slopeLimit = 45;    ///< Degrees.

  bool isGrounded = false;
  Vec3 velocity{0};
};

}  // namespace holdout
