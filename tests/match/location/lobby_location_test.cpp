/*
 * Builds a small yard from JSON and checks that the lobby answers as a map does: its bounds, its
 * ground and random drop points. The navigation mesh is built by hand first, because the drops are
 * checked against it.
 */
#include "match/location/lobby_location.h"
#include "engine/navigation/nav_mesh.h"
#include "support/test_game.h"

namespace holdout {
namespace {

/// A yard 20 by 10 round x = 30, with its drop area 4 by 2 round x = 34.
constexpr std::string_view kLobby = R"({
  "position": [30, 0, 0],
  "components": {
    "NavMeshSurface": { "size": [24, 4, 14] },
    "LobbyLocation": { "ground": "Ground", "surface": ".", "navigableExtentsMarker": "Drops" } },
  "children": {
    "Ground": { "layer": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 10],
      "components": { "MeshRenderer": { "model": "shapes/cube" }, "BoxCollider": {} } },
    "Drops": { "position": [4, 0, 0], "scale": [4, 1, 2] } } })";

TEST(LobbyLocation, ShowsItsYardAsTheMapAndDropsOntoItsWalkableGround) {
  TestGame game(EmptyScene());
  auto& lobby = game.Make<LobbyLocation>(kLobby);
  lobby.BuildNavMesh();

  EXPECT_EQ(lobby.GetKillZoneController(), nullptr);
  EXPECT_EQ(lobby.MapBounds().center, Vec3(30, -0.5f, 0));
  EXPECT_EQ(lobby.GroundSize(), Vec3(20, 1, 10));
  // Relative to the yard's middle, not to the world: the left edge is -10 here, though it lies at
  // x = 20.
  const Rect rect = lobby.GroundRect();
  EXPECT_EQ(Vec4(rect.x, rect.y, rect.width, rect.height), Vec4(-10, -5, 20, 10));
  // Height does not matter: 3 above the ground still counts. The yard spans x 20 to 40 and z -5 to
  // 5, so 41 and -6 fall outside.
  EXPECT_TRUE(lobby.IsContainsPoint({39, 3, 4}));
  EXPECT_FALSE(lobby.IsContainsPoint({41, 0, 0}));
  EXPECT_FALSE(lobby.IsContainsPoint({30, 0, -6}));

  for (int drop = 0; drop < 20; ++drop) {
    const Vec3 point = lobby.GetSpawnedPostion();
    EXPECT_TRUE(point.x >= 32 && point.x <= 36 && std::abs(point.z) <= 1)
        << point.x << ", " << point.z;
    EXPECT_TRUE(NavMesh::SamplePosition(point, 1, NavMesh::kWalkable));
  }
}

}  // namespace
}  // namespace holdout
