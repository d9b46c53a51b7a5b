#include "match/location/spawn_points.h"

#include "core/utility/layer_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/system/random.h"
#include "match/world/terrain_triggers.h"

namespace holdout {
namespace {

/// How near to the water a fighter's body reaches it.
constexpr float kBody = 0.5f;

/// Whether a fighter standing here would be inside no wall or prop. Ground beside the mesh may
/// still be inside a wall that the mesh keeps clear of, with no room to be pushed out of it.
bool IsRoomForABody(Vec3 point) {
  constexpr float kBodyRadius = 0.35f;
  constexpr float kHipHeight = 0.8f;
  const LayerMask solids =
      LayerManager::DefaultMask() | LayerMask::Of(LayerManager::DestroyableObstacleLayer());
  for (const Collider* collider :
       Physics::OverlapSphere(Flat(point) + kUp * kHipHeight, kBodyRadius, solids)) {
    if (!collider->IsTrigger()) return false;
  }
  return true;
}

/// The point nearest the end of a way in from open ground at which a body has room. The very
/// edge of the open ground may also be the edge of the nook, and it may run close by a prop.
std::optional<Vec3> LastRoomOnTheWayIn(const NavMeshPath& path) {
  constexpr float kStepBack = 0.3f;
  Vec3 at = path.corners.back();
  for (auto corner = path.corners.rbegin() + 1; corner != path.corners.rend();) {
    at = MoveTowards(at, *corner, kStepBack);
    if (at == *corner) ++corner;
    if (IsRoomForABody(at)) return Flat(at);
  }
  return std::nullopt;
}

}  // namespace

Vec3 RandomPointIn(Vec3 size) {
  const float x = Random::Range(-size.x / 2, size.x / 2);
  const float z = Random::Range(-size.z / 2, size.z / 2);
  return {x, 0, z};
}

Vec3 RandomPointAt(float distance) {
  return AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kRight * distance;
}

bool IsNearWalkableGround(Vec3 point) {
  return NavMesh::SamplePosition(point, 1, NavMesh::kWalkable).has_value();
}

Vec3 OutOfTheWater(Vec3 point) {
  if (!Water::Holds(point, kBody)) return point;
  constexpr float kWidestWater = 20;
  constexpr float kStep = 1;
  constexpr int kWays = 16;
  for (float reach = kStep; reach <= kWidestWater; reach += kStep) {
    for (int way = 0; way < kWays; ++way) {
      const Vec3 probe = point + AngleAxis(360.0f / kWays * way, kUp) * kForward * reach;
      const auto ground = NavMesh::SamplePosition(probe, kStep / 2, NavMesh::kWalkable);
      if (ground && !Water::Holds(*ground, kBody)) return *ground;
    }
  }
  return point;
}

Vec3 Ashore(Vec3 point) {
  // Across the widest sea that the floor reaches, not to grounds of other scenes far beyond.
  constexpr float kAcrossTheSea = 100;
  // Beside the mesh may already be inside the wall at the shore's line.
  constexpr float kOnTheMesh = 0.1f;
  const auto ground = NavMesh::SamplePosition(point, kAcrossTheSea, NavMesh::kWalkable);
  return ground && Distance(*ground, point) > kOnTheMesh ? *ground : point;
}

Vec3 OntoOpenGround(Vec3 point, float reach) {
  // No nook is this wide.
  constexpr float kOpenDistance = 12;
  const std::optional<Vec3> ground = NavMesh::SamplePosition(point, reach);
  if (!ground) return point;

  std::optional<Vec3> outside;
  for (const Vec3& way : {kRight, kForward, -kRight, -kForward}) {
    const auto start = NavMesh::SamplePosition(*ground + way * kOpenDistance, kOpenDistance / 4);
    const NavMeshPath path = start ? NavMesh::CalculatePath(*start, *ground) : NavMeshPath{};
    if (path.status == NavMeshPathStatus::Complete && IsNearWalkableGround(point) &&
        IsRoomForABody(point)) {
      return point;
    }
    // A way that is much too short began in a nook of its own.
    if (path.Length() < kOpenDistance / 2) continue;
    const std::optional<Vec3> end = LastRoomOnTheWayIn(path);
    if (end && (!outside || Distance(*end, point) < Distance(*outside, point))) outside = end;
  }
  return outside.value_or(point);
}

Vec3 DrawSpawnPoint(const std::function<Vec3()>& draw, const std::function<bool(Vec3)>& suits) {
  constexpr int kCandidates = 5;
  constexpr float kLargestObstacleRadius = 4;
  Vec3 point = draw();
  for (int drawn = 1; drawn < kCandidates && !suits(point); ++drawn) point = draw();
  // The first circles reach far out to sea, where nobody may stand. And in the pond a latecomer
  // could draw no weapon, and swam about after the player, whom it could not shoot.
  return OntoOpenGround(OutOfTheWater(Ashore(point)), kLargestObstacleRadius);
}

}  // namespace holdout
