#pragma once

#include <optional>

#include "characters/motion/character_motion.h"
#include "engine/navigation/nav_mesh_path.h"

namespace holdout {

class NavMeshAgent;

/// Walks a bot along the navigation mesh, by holding its stick towards the next corner of a path.
class AiMotion final : public CharacterMotion {
 public:
  static void Describe(Fields<AiMotion>& fields);

  void LocalUpdate(float deltaTime) override;
  void UpdateForLocationType(CharacterLocationType locationType) override;

  /// Cheap to call every frame. False, with the old path kept, when the place cannot be reached.
  bool MoveTo(Vec3 position, bool forceSetPosition = false);
  /// Like `MoveTo`, but where no path reaches the place, as near to it as the ground allows.
  /// False when that is where the bot already stands.
  bool MoveNear(Vec3 position);
  /// Whether the last order to walk found a way that the bot is still on.
  bool IsUnderWay() const { return isUnderWay; }
  /// Moves the path finder, not the bot.
  void Warp(Vec3 position);
  /// Forgets the heading, so that the next one is taken without a curve.
  void Reset();

  /// Null until the bot is somewhere that it could walk.
  NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent; }
  /// The direction of the corner that it steers to.
  Vec3 TargetPointerPosition() const { return targetMoveDirection; }
  /// Paths planned so far.
  int PathsPlanned() const { return pathsPlanned; }

 private:
  /// The point of the mesh to make for, on the same side of any wall as the goal.
  std::optional<Vec3> GoalOnMesh(Vec3 goal) const;
  /// Where the path finder is to take the bot to be; see `wayBackToGround`.
  Vec3 Whereabouts();
  /// The direction to walk in; none when the bot is to stand.
  std::optional<Vec3> Steer();

  float cornerMovementError = 0.5f;   ///< A corner this near counts as reached.
  float achieveMovementError = 0.3f;  ///< The same for the end of the path.
  float maxRotationSpeed = 360;       ///< Degrees per second.

  Ref<NavMeshAgent> navMeshAgent;
  NavMeshPath currentPath;
  Vec3 targetMoveDirection = kZero;
  Vec3 currentMoveDirection = kZero;
  Vec3 lastMovementPosition = kZero;
  int pathsPlanned = 0;
  bool isUnderWay = false;
  /// The place that `MoveNear` could not reach, while the bot walks as near to it as it can.
  std::optional<Vec3> nearGoal;
  /// Ground on the bot's own side of a wall, while the nearest ground lies through it.
  std::optional<Vec3> wayBackToGround;
};

}  // namespace holdout
