#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/solver/bullet_shape.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace holdout {

class Collider;
class Joint;
class RigidBody;

/// A rigid body's stand-in in Bullet's world, for as long as it is free and keeps its shape.
class FreeBody {
 public:
  FreeBody(RigidBody& body, btDynamicsWorld& world, LayerMask meets);
  FreeBody(const FreeBody&) = delete;
  ~FreeBody();

  /// Whether the game has posed or scaled the object since `RememberPose`.
  bool WasDisplaced() const;
  bool IsAwake() const { return solid->isActive(); }
  void Wake() { solid->activate(); }
  /// Where it may get to within a step.
  Extent Surroundings(float deltaTime) const;
  int Depth() const { return depth; }
  /// Of one of its shapes, as Bullet numbers them.
  Collider* ColliderAt(int index) const;

  /// Takes over what the game has done to the body.
  void BeginStep(Vec3 gravity, float deltaTime);
  /// Hands the outcome of a step to the body and its object.
  void EndStep();
  void RememberPose();

  /// Without `holder`, the joint hangs from where its kinematic body is now.
  std::unique_ptr<btTypedConstraint> Hang(const Joint& joint, FreeBody* holder);

 private:
  void GatherShapes();
  btVector3 Inertia() const;

  RigidBody& body;
  btDynamicsWorld& world;
  std::vector<Ref<Collider>> colliders;
  std::vector<BulletShape> shapes;
  btCompoundShape compound{false};
  std::unique_ptr<btRigidBody> solid;
  Vec3 centerOfMass{0};  ///< From the object's position, along its axes.
  Mat4 lastPose{1};
  int depth = 0;  ///< In the scene's hierarchy.
};

}  // namespace holdout
