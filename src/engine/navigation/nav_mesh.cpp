/*
 * Answers questions about walkable ground by passing them to the current world's mesh. Each query
 * first asks `MeshOf`, whose null, for a missing mesh or an unsuitable mask, turns into an empty
 * answer.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/navigation_world.h"
#include "engine/navigation/path_finder.h"

namespace holdout {
namespace {

TiledMesh* MeshOf(int areaMask) {
  // `kAllAreas` has each bit set and passes; a mask of 2 does not.
  return (areaMask & NavMesh::kWalkable) != 0 ? NavigationWorld::Current().Mesh() : nullptr;
}

}  // namespace

int NavMesh::AreaFromName(std::string_view name) { return name == "Walkable" ? 0 : -1; }

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float maxDistance, int areaMask) {
  TiledMesh* mesh = MeshOf(areaMask);
  const auto nearest = mesh != nullptr ? mesh->Nearest(position, maxDistance) : std::nullopt;
  return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavMeshPath NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask) {
  TiledMesh* mesh = MeshOf(areaMask);
  return mesh != nullptr ? PathFinder(*mesh).Find(from, to) : NavMeshPath{};
}

}  // namespace holdout
