#pragma once

#include "engine/navigation/nav_mesh_path.h"
#include "engine/scene/component.h"

namespace holdout {

/// Keeps a path over the navigation mesh up to date for someone who walks it.
///
/// With `UpdatePosition` off it only plans: tell it each frame where the walker is with
/// `SetNextPosition`. With it on, it moves its own object along the path. Plans are made at once.
/// Disabling it drops the path.
class NavMeshAgent final : public Component {
 public:
  static void Describe(Fields<NavMeshAgent>& fields);

  /// Plans a path, which may be partial. False, with the old path kept, when there is none.
  bool SetDestination(Vec3 target);
  /// Where it was sent, on the mesh; without a path, its own position.
  Vec3 Destination() const;
  /// A path from the agent's position, without taking it.
  NavMeshPath CalculatePath(Vec3 target) const;
  /// Takes a path from `CalculatePath`. False, with the old path kept, for an invalid one.
  bool SetPath(const NavMeshPath& value);
  void ResetPath();
  /// Puts the agent on the mesh near `target` and drops its path. False if no mesh is near.
  bool Warp(Vec3 target);

  /// Corner 0 is the agent's position, and corners drop away as they are passed.
  /// There are no corners without a path.
  const NavMeshPath& Path() const { return path; }
  /// An agent that moves its object drops the path on arrival; one that only plans keeps it.
  bool HasPath() const { return !path.corners.empty(); }
  /// Of the last plan; complete when there is no path.
  NavMeshPathStatus PathStatus() const;
  /// The last corner; without a path, the agent's own position.
  Vec3 PathEndPosition() const;
  bool IsOnNavMesh() const;

  /// Where the agent is, on the mesh whenever that is near.
  Vec3 NextPosition() const;
  void SetNextPosition(Vec3 value);
  /// How it is moving or, when it only plans, how it would like to: at `Speed` along the path.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 value) { velocity = value; }

  int AgentTypeId() const { return agentTypeId; }
  void SetAgentTypeId(int value) { agentTypeId = value; }
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float AngularSpeed() const { return angularSpeed; }
  void SetAngularSpeed(float value) { angularSpeed = value; }
  float Acceleration() const { return acceleration; }
  void SetAcceleration(float value) { acceleration = value; }
  float StoppingDistance() const { return stoppingDistance; }
  void SetStoppingDistance(float value) { stoppingDistance = value; }
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  float Height() const { return height; }
  void SetHeight(float value) { height = value; }
  bool UpdatePosition() const { return updatePosition; }
  void SetUpdatePosition(bool value) { updatePosition = value; }
  bool UpdateRotation() const { return updateRotation; }
  void SetUpdateRotation(bool value) { updateRotation = value; }
  /// Whether it plans again when a change of the mesh touches its path.
  bool AutoRepath() const { return autoRepath; }
  void SetAutoRepath(bool value) { autoRepath = value; }
  bool AutoBraking() const { return autoBraking; }
  void SetAutoBraking(bool value) { autoBraking = value; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  /// Where the walker is, on the mesh or off it.
  Vec3 Whereabouts() const;
  void KeepPathCurrent();
  void PlanAgain();
  void Drive(float deltaTime);

  int agentTypeId = 0;
  float speed = 3.5f;
  float angularSpeed = 120;  ///< Degrees a second.
  float acceleration = 8;
  float stoppingDistance = 0;
  float radius = 0.5f;
  float height = 2;
  bool updatePosition = true;
  bool updateRotation = true;
  bool autoRepath = true;
  bool autoBraking = true;

  NavMeshPath path;
  Vec3 position{0};  ///< As last told, for an agent that only plans.
  Vec3 velocity{0};
};

}  // namespace holdout
