/*
 * Answers questions about the lobby's area from the bounds of its ground mesh, which also serve as
 * the map's bounds. Spawn points are drawn around a separate marker instead.
 */
#include "match/location/lobby_location.h"

#include "engine/content/fields.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "match/location/spawn_points.h"

namespace holdout {

void LobbyLocation::Describe(Fields<LobbyLocation>& fields) {
  fields.Add("ground", &LobbyLocation::ground).Required();
  fields.Add("surface", &LobbyLocation::surface);
  fields.Add("miniMapImage", &LobbyLocation::miniMapImage);
  fields.Add("navigableExtentsMarker", &LobbyLocation::navigableExtentsMarker);
}

Bounds LobbyLocation::MapBounds() const { return ground->WorldBounds(); }

// Centred on the object's origin: ground of 40 by 20 gives x from -20 to 20 and z from -10 to 10.
Rect LobbyLocation::GroundRect() const {
  const Vec3 size = GroundSize();
  return {-size.x / 2, -size.z / 2, size.x, size.z};
}

bool LobbyLocation::IsContainsPoint(Vec3 point) const {
  const Vec3 local = Object().InverseTransformPoint(point);
  // Height plays no part in the test.
  return GroundRect().Contains({local.x, local.z});
}

void LobbyLocation::BuildNavMesh() { surface->BuildNavMesh(); }

Vec3 LobbyLocation::GetSpawnedPostion() const {
  const SceneObject& marker = *navigableExtentsMarker;
  // The draw is passed as a function, so that DrawSpawnPoint can ask for a point itself.
  return DrawSpawnPoint(
      [&] { return Flat(marker.Position()) + RandomPointIn(marker.LocalScale()); });
}

}  // namespace holdout
