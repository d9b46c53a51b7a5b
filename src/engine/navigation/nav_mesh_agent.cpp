/*
 * Steers an object along a path over the navigation mesh. Each update first brings the path in
 * line with the mesh and the agent's place, then `Drive` takes a step and hands the new place to
 * `SetNextPosition`, which trims the path again. With `updatePosition` off, the caller does the
 * moving and `position` stands in for the object's own.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/path_finder.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

constexpr float kArrived = 0.01f;

// Needs at least one corner. With corners at 0, 3 and 7 on a line and a distance of 5, the first
// leg uses up 3 and the point lies 2 into the next. A distance beyond the end gives the last
// corner.
Vec3 PointAlong(const NavMeshPath& path, float distance) {
  Vec3 point = path.corners.front();
  for (const Vec3& corner : path.corners) {
    const float leg = Distance(point, corner);
    if (leg > distance) return MoveTowards(point, corner, distance);
    distance -= leg;
    point = corner;
  }
  return point;
}

}  // namespace

void NavMeshAgent::Describe(Fields<NavMeshAgent>& fields) {
  fields.Add("agentTypeId", &NavMeshAgent::agentTypeId);
  fields.Add("speed", &NavMeshAgent::speed);
  fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
  fields.Add("acceleration", &NavMeshAgent::acceleration);
  fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
  fields.Add("radius", &NavMeshAgent::radius);
  fields.Add("height", &NavMeshAgent::height);
  fields.Add("updatePosition", &NavMeshAgent::updatePosition);
  fields.Add("updateRotation", &NavMeshAgent::updateRotation);
  fields.Add("autoRepath", &NavMeshAgent::autoRepath);
  fields.Add("autoBraking", &NavMeshAgent::autoBraking);
}

bool NavMeshAgent::SetDestination(Vec3 target) { return SetPath(CalculatePath(target)); }

Vec3 NavMeshAgent::Destination() const { return HasPath() ? path.goal : NextPosition(); }

NavMeshPath NavMeshAgent::CalculatePath(Vec3 target) const {
  return NavMesh::CalculatePath(Whereabouts(), target);
}

bool NavMeshAgent::SetPath(const NavMeshPath& value) {
  if (!IsActiveAndEnabled() || value.polygons.empty()) return false;
  path = value;
  // The path may have been worked out earlier, for another place or an older mesh. This can drop
  // it, so the answer is read afterwards.
  KeepPathCurrent();
  return HasPath();
}

void NavMeshAgent::ResetPath() {
  path = {};
  velocity = kZero;
}

bool NavMeshAgent::Warp(Vec3 target) {
  const auto onMesh = NavMesh::SamplePosition(target, PathFinder::kReach);
  ResetPath();
  // A target off the mesh is still taken as it is, and only the result tells the caller.
  if (IsFinite(target)) position = onMesh.value_or(target);
  if (updatePosition) Object().SetPosition(position);
  return onMesh.has_value();
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
  return HasPath() ? path.status : NavMeshPathStatus::Complete;
}

Vec3 NavMeshAgent::PathEndPosition() const {
  return HasPath() ? path.corners.back() : NextPosition();
}

bool NavMeshAgent::IsOnNavMesh() const {
  return NavMesh::SamplePosition(Whereabouts(), PathFinder::kReach).has_value();
}

Vec3 NavMeshAgent::NextPosition() const {
  if (HasPath()) return path.corners.front();
  return NavMesh::SamplePosition(Whereabouts(), PathFinder::kReach).value_or(Whereabouts());
}

void NavMeshAgent::SetNextPosition(Vec3 value) {
  if (!IsFinite(value)) return;
  position = value;
  if (updatePosition) Object().SetPosition(value);
  KeepPathCurrent();
}

Vec3 NavMeshAgent::Velocity() const {
  if (updatePosition || !HasPath()) return velocity;
  // `Drive` does not run in this mode, so the velocity is the one wanted: full speed along the
  // first leg.
  return Normalized(path.corners[1] - path.corners[0]) * speed;
}

void NavMeshAgent::OnEnable() { position = Position(); }

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::OnUpdate() {
  if (!updatePosition) return;
  KeepPathCurrent();
  if (HasPath() && Time::Delta() > 0) Drive(Time::Delta());
}

Vec3 NavMeshAgent::Whereabouts() const { return updatePosition ? Position() : position; }

void NavMeshAgent::KeepPathCurrent() {
  if (!HasPath()) return;
  TiledMesh* mesh = NavigationWorld::Current().Mesh();
  if (mesh == nullptr) return ResetPath();

  if (path.revision != mesh->Revision()) {
    const bool isIntact = mesh->StillHas(path.polygons, path.revision);
    if (!isIntact && !autoRepath) return ResetPath();
    // Any change may have opened the way to a goal that was out of reach.
    if (!isIntact || (autoRepath && path.status == NavMeshPathStatus::Partial)) return PlanAgain();
    // Marks the path as checked, so the polygons are not tested again until the mesh next changes.
    path.revision = mesh->Revision();
  }
  if (!PathFinder(*mesh).Follow(path, Whereabouts())) PlanAgain();
}

void NavMeshAgent::PlanAgain() {
  path = CalculatePath(path.goal);
  // A failed plan must clear the velocity too, or the next path would start at the old pace.
  if (!HasPath()) ResetPath();
}

void NavMeshAgent::Drive(float deltaTime) {
  const float left = path.Length() - stoppingDistance;
  if (left <= kArrived) return ResetPath();

  // The highest speed from which `acceleration` can still stop within `left`: with 8 and 1 left,
  // it is 4.
  const float topSpeed = autoBraking ? std::min(speed, std::sqrt(2 * acceleration * left)) : speed;
  const float pace = std::min(topSpeed, Length(velocity) + acceleration * deltaTime);
  // Capped at `left` so that a long frame cannot carry the agent past its stopping distance.
  const Vec3 next = PointAlong(path, std::min(pace * deltaTime, left));
  // Must come before `SetNextPosition`, which may change the corners.
  velocity = Normalized(next - path.corners.front()) * pace;

  // A purely vertical velocity has no heading, and `LookRotation` would answer it by turning the
  // agent to face z.
  if (updateRotation && Flat(velocity) != kZero) {
    const Quat heading = LookRotation(Flat(velocity));
    Object().SetRotation(RotateTowards(Rotation(), heading, angularSpeed * deltaTime));
  }
  SetNextPosition(next);
}

}  // namespace holdout
