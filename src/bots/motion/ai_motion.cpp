#include "bots/motion/ai_motion.h"

#include "bots/motion/marksmanship.h"
#include "characters/character.h"
#include "characters/character_settings.h"
#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/system/time.h"

namespace holdout {

namespace {

/// A goal that has moved no further than this keeps its path.
constexpr float kSameGoalDistance = 0.2f;
/// How far beside the mesh a goal may lie.
constexpr float kGoalSearchRadius = 2;
/// Round a goal whose nearest ground lies behind a wall, the ground is looked for this far out.
constexpr float kGoalRingRadius = 1;
constexpr int kGoalRingPoints = 8;
/// Walls are looked for at about the height of a hip.
constexpr float kWallProbeHeight = 0.8f;
/// A bot further than this from the nearest ground has been pushed off it.
constexpr float kOffGroundDistance = 0.5f;

/// Level with `from`, at the height of a hip above it.
bool IsWallBetween(Vec3 from, Vec3 to) {
  return !IsLineOfFireClear(from + kUp * kWallProbeHeight, Flat(to - from));
}

/// A unit vector. Without a heading so far, any is taken at once.
Vec3 TurnTowards(Vec3 current, Vec3 target, float maxAngle) {
  if (Angle(current, target) <= maxAngle) return target;
  // A bot that turns right round does so on the ground, not over its head.
  const Vec3 turned = AngleAxis(maxAngle * Sign(SignedAngle(current, target, kUp)), kUp) * current;
  return Normalized(Flat(turned) + kUp * target.y);
}

}  // namespace

void AiMotion::Describe(Fields<AiMotion>& fields) {
  CharacterMotion::Describe(fields);
  fields.Add("cornerMovementError", &AiMotion::cornerMovementError);
  fields.Add("achieveMovementError", &AiMotion::achieveMovementError);
  fields.Add("maxRotationSpeed", &AiMotion::maxRotationSpeed);
}

void AiMotion::UpdateForLocationType(CharacterLocationType locationType) {
  CharacterMotion::UpdateForLocationType(locationType);
  if (navMeshAgent || locationType == CharacterLocationType::None ||
      locationType == CharacterLocationType::Plane)
    return;

  const NavMeshAgent& model = *character->GetCharacterSettings().navMeshAgentPrefab;
  navMeshAgent = Object().AddComponent<NavMeshAgent>();
  navMeshAgent->SetAgentTypeId(model.AgentTypeId());
  navMeshAgent->SetSpeed(model.Speed());
  navMeshAgent->SetAngularSpeed(model.AngularSpeed());
  navMeshAgent->SetStoppingDistance(model.StoppingDistance());
  navMeshAgent->SetRadius(model.Radius());
  navMeshAgent->SetAcceleration(model.Acceleration());
  navMeshAgent->SetHeight(model.Height());
  navMeshAgent->SetUpdatePosition(false);
  navMeshAgent->SetUpdateRotation(false);
  navMeshAgent->SetAutoRepath(true);
  navMeshAgent->SetAutoBraking(false);
}

bool AiMotion::MoveTo(Vec3 position, bool forceSetPosition) {
  // Any other order replaces the way near, which `MoveNear` would otherwise take as still held.
  nearGoal.reset();
  if (!navMeshAgent) return false;
  const Vec3 goal{position.x, navMeshAgent->Destination().y, position.z};
  const bool isOnItsWay = Distance(goal, lastMovementPosition) <= kSameGoalDistance &&
                          navMeshAgent->HasPath() &&
                          currentPath.status == NavMeshPathStatus::Complete;
  if (isOnItsWay && !forceSetPosition) return isUnderWay = true;

  isUnderWay = false;
  const std::optional<Vec3> onMesh = GoalOnMesh(goal);
  if (!onMesh) return false;
  currentPath = navMeshAgent->CalculatePath(*onMesh);
  ++pathsPlanned;
  if (currentPath.status != NavMeshPathStatus::Complete) return false;
  lastMovementPosition = currentPath.corners.back();
  return isUnderWay = navMeshAgent->SetPath(currentPath);
}

bool AiMotion::MoveNear(Vec3 position) {
  // Asked again for a place that no path reaches, it would plan twice a tick for nothing new.
  if (nearGoal && Distance(Flat(*nearGoal), Flat(position)) <= kSameGoalDistance && isUnderWay &&
      navMeshAgent && navMeshAgent->HasPath()) {
    return true;
  }
  nearGoal.reset();
  if (MoveTo(position)) return true;
  if (currentPath.status != NavMeshPathStatus::Partial || currentPath.corners.empty()) return false;
  // The way as far as it goes is the way to take: planned again to its end, it cost a second
  // plan in every tick that the goal moved.
  const Vec3 end = currentPath.corners.back();
  if (Distance(Flat(end), Flat(Position())) < achieveMovementError) return false;
  if (!navMeshAgent->SetPath(currentPath)) return false;
  lastMovementPosition = end;
  nearGoal = position;
  return isUnderWay = true;
}

// The nearest ground may be on the far side of a wall from a goal that stands beside it, where a
// bot would only press against the wall; ground on the goal's own side is worth a longer way.
std::optional<Vec3> AiMotion::GoalOnMesh(Vec3 goal) const {
  const std::optional<Vec3> nearest = NavMesh::SamplePosition(goal, kGoalSearchRadius);
  if (!nearest || Flat(*nearest) == Flat(goal) || !IsWallBetween(*nearest, goal)) return nearest;

  std::optional<Vec3> best;
  for (int i = 0; i < kGoalRingPoints; ++i) {
    const Vec3 around =
        goal + AngleAxis(360.0f * i / kGoalRingPoints, kUp) * kForward * kGoalRingRadius;
    const std::optional<Vec3> ground = NavMesh::SamplePosition(around, kGoalSearchRadius);
    if (!ground || Distance(Flat(*ground), Flat(goal)) > kGoalSearchRadius ||
        IsWallBetween(*ground, goal)) {
      continue;
    }
    if (!best || Distance(Flat(*ground), Flat(goal)) < Distance(Flat(*best), Flat(goal))) {
      best = ground;
    }
  }
  return best ? best : nearest;
}

void AiMotion::Warp(Vec3 position) {
  if (navMeshAgent && navMeshAgent->IsEnabled()) navMeshAgent->Warp(position);
}

void AiMotion::Reset() {
  currentMoveDirection = kZero;
  targetMoveDirection = kZero;
}

void AiMotion::LocalUpdate(float deltaTime) {
  CharacterMotion::LocalUpdate(deltaTime);
  if (!navMeshAgent) return;
  const std::optional<Vec3> heading = Steer();
  navMeshAgent->SetNextPosition(Whereabouts());
  ApplyMoveInteraction(heading.has_value(), heading.value_or(kZero));
}

// Pushed into a pocket that the ground does not reach, such as between a crate and a rack, a bot
// is nearest to ground through a wall, and a path from there led it into the wall for good.
Vec3 AiMotion::Whereabouts() {
  const Vec3 here = Position();
  wayBackToGround.reset();
  // Off the ground the path starts where the ground is nearest, so this costs nothing on it.
  if (!navMeshAgent->HasPath() ||
      Distance(Flat(navMeshAgent->Path().corners.front()), Flat(here)) < kOffGroundDistance) {
    return here;
  }
  const std::optional<Vec3> nearest = NavMesh::SamplePosition(here, kGoalSearchRadius);
  if (!nearest || !IsWallBetween(here, *nearest)) return here;
  const std::optional<Vec3> ground = GoalOnMesh(here);
  if (!ground || IsWallBetween(here, *ground)) return here;
  wayBackToGround = ground;
  return *ground;
}

std::optional<Vec3> AiMotion::Steer() {
  const std::vector<Vec3>& corners = navMeshAgent->Path().corners;
  if (corners.size() < 2) return std::nullopt;

  const bool isRoundingCorner =
      corners.size() > 2 &&
      Distance(corners[1], navMeshAgent->NextPosition()) < cornerMovementError;
  const Vec3 corner = wayBackToGround ? corners[0] : corners[isRoundingCorner ? 2 : 1];
  targetMoveDirection = Normalized(corner - Position());
  currentMoveDirection =
      TurnTowards(currentMoveDirection, targetMoveDirection, maxRotationSpeed * Time::Delta());

  if (Distance(Position(), corners.back()) < achieveMovementError) return std::nullopt;
  return currentMoveDirection;
}

}  // namespace holdout
