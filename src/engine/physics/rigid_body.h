#pragma once

#include "engine/math/math.h"
#include "engine/physics/force_mode.h"
#include "engine/scene/component.h"

namespace holdout {

/// Lets its object fall and tumble, with the solid colliders on and below it as its shape.
/// While kinematic it only follows its object, and forces do nothing.
class RigidBody final : public Component {
 public:
  static void Describe(Fields<RigidBody>& fields);

  bool IsKinematic() const { return isKinematic; }
  void SetIsKinematic(bool value);
  /// Enabled and not kinematic.
  bool IsFree() const { return IsActiveAndEnabled() && !isKinematic; }
  float Mass() const;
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
  void OnLayerChanged() override;
  bool Accept(Vec3 push);

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;

  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  Vec3 acceleration{0};      ///< Gathered for the next step.
  bool isDisturbed = false;  ///< Pushed since the last step, so it must not go on sleeping.
};

}  // namespace holdout
