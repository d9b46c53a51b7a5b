#include "match/location/spawn_points.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/system/random.h"

namespace holdout {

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

Vec3 DrawSpawnPoint(const std::function<Vec3()>& draw, const std::function<bool(Vec3)>& suits) {
  constexpr int kCandidates = 5;
  Vec3 point = draw();
  for (int drawn = 1; drawn < kCandidates && !suits(point); ++drawn) point = draw();
  return point;
}

}  // namespace holdout
