#pragma once

#include "engine/math/math.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace holdout {

class FreeBody;

/// Lets its object fall and tumble, with the solid colliders on and below it as its shape.
/// While kinematic it only follows its object, and forces do nothing.
class RigidBody final : public Component {
 public:
  static void Describe(Fields<RigidBody>& fields);

  bool IsKinematic() const { return isKinematic; }
  void SetIsKinematic(bool value);
  float Mass() const { return mass; }
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  /// The share of its speed, or of its spin, that the body loses in a second.
  float Drag() const { return drag; }
  void SetDrag(float value) { drag = value; }
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value) { angularDrag = value; }

  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  /// Radians a second, about the world's axes.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);

  /// Pushes the centre of mass. `force` is in world space.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

 private:
  friend class FreeBody;

  void OnEnable() override;
  void OnDisable() override;
  void UpdateFreedom(bool isActive);

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;

  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  FreeBody* free = nullptr;  ///< Our place in the simulation, while active and not kinematic.
};

}  // namespace holdout
