/*
 * Runs the map-making tools first on small scenes written as JSON text, where positions, sizes and
 * links can be worked out by hand, and then on the island's scenes, where most results are held
 * against a shipped picture or template. Several tools run twice in a row, because a repeated run
 * must leave the same result as one. The last two tests walk bots and the player over the lane and
 * the hedgerow in a match.
 */
#include <fmt/format.h>

#include "bots/brain/ai_controller.h"
#include "bots/finders/nearest.h"
#include "bots/motion/ai_motion.h"
#include "combat/projectiles/ricochet_surface.h"
#include "core/behaviour/collider_link.h"
#include "engine/content/template_writer.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/picture.h"
#include "engine/system/storage/files.h"
#include "match/tools/bush_union.h"
#include "match/tools/house_colliders_updater.h"
#include "match/tools/prefab_replace_by_type.h"
#include "match/tools/road_creator.h"
#include "match/world/breakables/destroyable_obstacle.h"
#include "match/world/house_health.h"
#include "match/world/plants/bush.h"
#include "match/world/plants/bush_set.h"
#include "support/test_match.h"

namespace holdout {
namespace {

/// A creator of roads from tiles 1 across, through these `[x, z]` nodes.
RoadCreator& MakeRoad(TestGame& game, std::string_view nodes) {
  return game.Make<RoadCreator>(fmt::format(R"({{
    "components": {{ "RoadCreator": {{ "nodesParent": "Nodes", "roadsParent": "Tiles",
                                      "roadPrefab": "Straight", "turntRoadPrefab": "Corner" }} }},
    "children": {{
      "Nodes": {{ "children": {{ "Node": {{ "repeat": {{ "at": {} }} }} }} }}, "Tiles": {{}},
      "Straight": {{ "components": {{ "MeshRenderer": {{ "model": "shapes/cube" }} }} }},
      "Corner": {{}} }} }})",
                                            nodes));
}

// Lists the tiles in child order, so a surplus tile or a wrong order fails as well as a wrong
// place. S(0,1)@90 is a tile whose name starts with S, at x 0 and z 1, with a yaw of 90.
std::string TilesOf(const RoadCreator& road) {
  std::string tiles;
  for (const SceneObject* tile : road.Object().Find("Tiles")->Children()) {
    const Vec3 at = tile->Position();
    tiles += fmt::format("{}({},{})@{} ", tile->Name()[0], RoundToInt(at.x), RoundToInt(at.z),
                         RoundToInt(tile->EulerAngles().y));
  }
  return tiles;
}

TEST(RoadCreator, LaysStraightsAndCornersFromNodeToNode) {
  // Straights along z have a yaw of 90 and those along x have 0. A corner's yaw depends on the
  // turn: 270 from north to east, 90 from east to north. A length of 2.5 southwards gives three
  // tiles, at z 0, -1 and -2.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"[[0, 0], [0, 3.5], [2.5, 3.5]]", "S(0,0)@90 S(0,1)@90 C(0,2)@270 S(1,2)@0 S(2,2)@0 "},
      {"[[0, 0], [0, -2.5]]", "S(0,0)@90 S(0,-1)@90 S(0,-2)@90 "},
      {"[[0, 0], [2.5, 0], [2.5, 3.5]]", "S(1,0)@0 C(2,0)@90 S(2,1)@90 S(2,2)@90 "}};
  TestGame game(EmptyScene());
  for (const auto& [nodes, tiles] : cases) {
    RoadCreator& road = MakeRoad(game, nodes);
    road.Generate();
    // The second run has to clear the tiles of the first, or they would be listed twice.
    road.Generate();
    EXPECT_EQ(TilesOf(road), tiles);
  }
}

TEST(RoadCreator, PullsAChainOfRoadsAlong) {
  TestGame game(EmptyScene());
  SceneObject& roads = game.Make(R"({ "children": {
    "Tile": { "components": { "MeshRenderer": { "model": "shapes/cube" } } },
    "A": { "children": { "End": { "position": [4, 0, 0] } }, "components": { "RoadCreator": {
      "nodesParent": ".", "roadsParent": ".", "roadPrefab": "Tile",
      "sourceNode": "End", "connectedNode": "B", "connectSide": [5, 0, 0] } } },
    "B": { "position": [30, 0, 30], "components": { "RoadCreator": {
      "nodesParent": ".", "roadsParent": ".", "roadPrefab": "Tile",
      "sourceNode": ".", "connectedNode": "C", "connectSide": [0, 0, -1] } } },
    "C": { "components": { "RoadCreator": { "nodesParent": ".", "roadsParent": "." } } } } })");
  // Only A is told to connect; B passes the pull on to C, which names no connected node and ends
  // the chain. End is at x 4 and B lands one tile on, at 5, so the connect side of 5 gives a
  // direction and not a distance. C goes one tile south of B's new place, so B has to move first.
  roads.Find("A")->GetComponent<RoadCreator>()->ConnectRoads();
  EXPECT_EQ(roads.Find("B")->Position(), Vec3(5, 0, 0));
  EXPECT_EQ(roads.Find("C")->Position(), Vec3(5, 0, -1));
}

TEST(PrefabReplaceByType, SwapsBushesAndTaggedObjectsAndEquipsBuildings) {
  TestGame game(EmptyScene());
  auto& tool = game.Make<PrefabReplaceByType>(R"({
    "components": { "PrefabReplaceByType": { "newObject": "@world/keg", "objectTag": "Shed" } },
    "children": { "Hedge": { "base": "world/bush_patch_long", "position": [5, 0, 2] },
                  "Hut": { "tag": "Shed" } } })");
  const SceneObject& scene = tool.Object();

  // The second run must add nothing: the hut still has one HouseHealth. This is checked before the
  // swap puts another object in the hut's place.
  tool.AddComponentByTag();
  tool.AddComponentByTag();
  ASSERT_EQ(scene.Find("Hut")->GetComponents<HouseHealth>().size(), 1u);
  EXPECT_NE(scene.Find("Hut")->GetComponent<ColliderLink>()->GetEventHandler<HouseHealth>(),
            nullptr);

  tool.ReplaceByType();
  tool.ReplaceByTag();
  game.RunFrames();
  EXPECT_EQ(Scenes::FindFirst<Bush>(), nullptr);
  EXPECT_EQ(scene.ChildCount(), 2);
  // The new objects are found under the old names, and the hedge's stands where the hedge stood.
  EXPECT_EQ(scene.Find("Hedge/Model")->Position(), Vec3(5, 0, 2));
  EXPECT_NE(scene.Find("Hut/Model"), nullptr);
}

TEST(HouseCollidersUpdater, LinksRicochetSurfacesAndLengthensColliders) {
  TestGame game(EmptyScene());
  auto& tool = game.Make<HouseCollidersUpdater>(R"({
    "components": { "HouseCollidersUpdater": { "modifiedColliders": ["Wall"] } },
    "children": { "Wall": { "rotation": -90, "components": { "BoxCollider": {}, "RicochetSurface": {} } },
                  "Floor": { "components": { "BoxCollider": {} } } } })");
  tool.UpdateColliderLinks();
  tool.UpdateColliderLinks();
  tool.UpdateNestableNode();

  const std::vector<ColliderLink*> links = tool.GetComponentsInChildren<ColliderLink>();
  // Floor has no RicochetSurface and gets no link, and the second run adds none to Wall.
  ASSERT_EQ(links.size(), 1u);
  EXPECT_NE(links[0]->GetEventHandler<RicochetSurface>(), nullptr);
  // Wall is stretched from 1 to 4 along its own x axis, which the rotation of -90 turns to world
  // z. It also moves by (4 - 1) / 2 = 1.5, so one end stays at z -0.5 while the other reaches 3.5.
  EXPECT_EQ(links[0]->Position(), Vec3(0, 0, 1.5f));
  EXPECT_TRUE(Approximately(links[0]->Object().LocalScale(), {4, 1, 1}));
}

TEST(BushUnion, JoinsItsNeighboursAndStretchesTowardsThoseInLine) {
  TestGame game(EmptyScene());
  auto& bush = game.Make<BushUnion>(R"({ "children": { "Bush": {
    "components": { "BushUnion": { "boxCollider": "Shape" } },
    "children": { "Shape": { "components": { "BoxCollider": {} } } },
    "repeat": { "at": [[0, 0], [1.5, 0], [-1.5, 0], [0, 1.5], [1.5, -1.5], [9, 9]] } } } })");
  // The five are the bush at the origin itself and its four neighbours, the diagonal one included;
  // (9, 9) is too far off.
  EXPECT_EQ(bush.CombineWithOtherBushes().size(), 5u);
  const auto& box = *bush.GetComponentInChildren<BoxCollider>();
  // With neighbours on both sides in x, the box reaches from -0.8 to 0.8. In z it grows only
  // towards (0, 1.5), from -0.5 to 0.8, which puts its centre at 0.15. The diagonal bush is joined
  // but stretches nothing.
  EXPECT_TRUE(Approximately(box.Size(), {1.6f, 1.65f, 1.3f}));
  EXPECT_TRUE(Approximately(box.Center(), {0, 0, 0.15f}));
}

/// A tall map with a red slab in its north-east corner, and a green mark at its middle.
Picture CaptureMap(bool debug) {
  DriverOptions options = EmptyScene();
  options.game.debug = debug;
  TestGame game(options);
  game.Make(R"({
    "components": { "RectangleShape": { "size": [4, 8] }, "GizmoMark": {},
                    "MiniMapCapture": { "locationSize": ".", "textureSize": 64 } },
    "children": { "Slab": { "position": [1.5, 0, 3.5], "components": {
      "MeshRenderer": { "model": "shapes/cube", "color": "#FF0000" } } } } })");
  game.Call("MiniMapCapture.Capture");
  EXPECT_FALSE(game.Has("MiniMap Camera"));
  const auto file = Files::Read(Files::DataFolder() / "TEMP/Textures/MiniMap/MiniMap.png");
  return Picture::Decode(file.value()).value();
}

TEST(MiniMapCapture, WritesTheMapNorthUpWithMarksOnlyForAuthors) {
  const Picture map = CaptureMap(false);
  // The longer side gets the 64 pixels, so there are 8 to the unit. The slab at (1.5, 3.5) is at
  // pixel x (1.5 + 2) * 8 = 28 and y (4 - 3.5) * 8 = 4, counted from the north edge. Pixel (4, 4)
  // is the north-west corner and must not be red.
  ASSERT_EQ(IVec2(map.Width(), map.Height()), IVec2(32, 64));
  EXPECT_GT(map.At(28, 4).r, 200);
  EXPECT_LT(map.At(4, 4).r, 100);
  // Blue tells the cases apart at the middle: the bare map has more than 100 of it, and the green
  // mark of debug mode hardly any.
  EXPECT_GT(map.At(16, 32).b, 100);
  EXPECT_LT(CaptureMap(true).At(16, 32).b, 20);
}

/// The island on its own, as the map authors work on it.
DriverOptions IslandScene() { return {.scene = "map_capture"}; }

TEST(PrefabReplaceByType, SwapsEveryBushOfTheIslandWhereItStood) {
  TestGame game(IslandScene());
  std::vector<Vec3> bushes;
  for (const Bush* bush : Scenes::FindAll<Bush>()) bushes.push_back(bush->Position());
  // With no bushes on the island, the loop at the end would check nothing and still pass.
  ASSERT_GE(bushes.size(), 10u);
  const auto fences = [] { return Scenes::FindAll<DestroyableObstacle>().size(); };
  const std::size_t fencesBefore = fences();

  game.Make<PrefabReplaceByType>(
          R"({ "components": { "PrefabReplaceByType": { "newObject": "@world/fence" } } })")
      .ReplaceByType();
  game.RunFrames();
  EXPECT_EQ(Scenes::FindFirst<Bush>(), nullptr);
  // Counting the growth allows for fences the island already had. It also catches two bushes
  // sharing one fence, which the search for the nearest would let through.
  EXPECT_EQ(fences(), fencesBefore + bushes.size());
  for (const Vec3& bush : bushes) {
    const auto* fence = Nearest(Scenes::FindAll<DestroyableObstacle>(), bush);
    EXPECT_LT(Distance(fence->Position(), bush), 0.01f);
  }
}

TEST(HouseCollidersUpdater, LinksTheRicochetingWallsOfARealHouse) {
  TestGame game(EmptyScene());
  // A warehouse as it would come from its modeller, before its walls were linked.
  auto& tool = game.Make<HouseCollidersUpdater>(R"({ "base": "world/houses/warehouse",
    "components": { "HouseCollidersUpdater": {} },
    "children": { "Body": { "components": { "ColliderLink": null } } } })");
  const SceneObject& body = *tool.Object().Find("Body");
  // The null in the template has to take away the link that Body gets from its base, or the checks
  // below would not show that the tool adds one.
  ASSERT_EQ(body.GetComponent<ColliderLink>(), nullptr);
  tool.UpdateColliderLinks();
  tool.UpdateColliderLinks();
  ASSERT_EQ(body.GetComponents<ColliderLink>().size(), 1u);
  EXPECT_NE(body.GetComponent<ColliderLink>()->GetEventHandler<RicochetSurface>(), nullptr);
}

TEST(MiniMapCapture, MadeTheIslandsMapPicture) {
  TestGame game(IslandScene());
  // As tools/capture_map.sh does, once everything has settled.
  game.Wait(1);
  game.Call("MiniMapCapture.Capture");
  const Picture drawn =
      Picture::Decode(Files::Read(Files::DataFolder() / "TEMP/Textures/MiniMap/map.png").value())
          .value();
  const Picture shipped = Picture::Decode(Content::ReadFile("sprites/island/map.png")).value();
  ASSERT_EQ(IVec2(drawn.Width(), drawn.Height()), IVec2(shipped.Width(), shipped.Height()));
  // Every fourth pixel in both directions is sampled, and it counts as differing when its channel
  // differences add up to more than 24. Fewer than one sample in a hundred may differ: 1024 by
  // 1024 pixels give 65536 samples, of which at most 654 may.
  int differing = 0;
  for (int y = 0; y < drawn.Height(); y += 4) {
    for (int x = 0; x < drawn.Width(); x += 4) {
      const PackedColor a = drawn.At(x, y);
      const PackedColor b = shipped.At(x, y);
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }
  }
  // Run tools/capture_map.sh after changing the island.
  EXPECT_LT(differing, drawn.Width() * drawn.Height() / 16 / 100);
}

/// The island as its authors work on it, with the tools that lay parts of it.
DriverOptions WorksScene() { return {.scene = "island_works"}; }

/// Fails while the shipped part is not what the tool makes of the island today.
void ExpectShipped(const SceneObject& made, std::string_view part) {
  const std::string file = fmt::format("templates/island/made/{}.json", part);
  // Both sides go through the same formatter, so the layout of the shipped file does not matter.
  EXPECT_EQ(FormatContent(WriteTemplate(made)), FormatContent(Content::ReadJson(file)))
      << "Run tools/make_island.sh after changing the island or its tools";
}

TEST(RoadCreator, LaidTheIslandsPavedLane) {
  TestGame game(WorksScene());
  game.Wait(0.1f);
  game.Call("RoadCreator.Generate");
  const SceneObject& tiles = *game.Find<RoadCreator>().Object().Find("Tiles");
  ASSERT_EQ(tiles.ChildCount(), 10);
  ExpectShipped(tiles, "lane");
}

TEST(BushUnion, JoinedTheIslandsHedgerow) {
  TestGame game(WorksScene());
  game.Wait(0.1f);
  game.Call("BushUnion.CombineWithOtherBushes");
  const SceneObject& hedge = *Scenes::Find("Hedgerow");
  const std::vector<BushUnion*> cells = hedge.GetComponentsInChildren<BushUnion>();
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells.back()->Bushes().size(), 6u) << "The last to join finds all the others";

  // Whoever steps from one square to the next is never outside both.
  std::vector<Bounds> triggers;
  for (const BoxCollider* box : hedge.GetComponentsInChildren<BoxCollider>()) {
    triggers.push_back(box->GetBounds());
  }
  for (const Bounds& a : triggers) {
    for (const Bounds& b : triggers) {
      // Only squares next to each other in a row or column are held to the limit. The gap is the
      // distance of the centres less half of both sizes, negative where boxes overlap: at 1.5
      // apart, boxes 1.6 long give -0.1, and boxes 1.3 long would fail with 0.2. A box paired with
      // itself passes.
      const Vec3 apart = glm::abs(a.center - b.center);
      const Vec3 gap = apart - (a.size + b.size) / 2.0f;
      if (apart.x < 2 && apart.z < 2 && (apart.x < 0.1f || apart.z < 0.1f)) {
        EXPECT_LT(std::max(gap.x, gap.z), 0.15f) << a.center.x << ", " << a.center.z;
      }
    }
  }
  ExpectShipped(hedge, "hedge");
}

/// The lane's ends and corners, and the hedgerow's middle, on the shipped island.
constexpr Vec3 kLane[] = {{62, 0, 5.5f}, {62, 0, 11.5f}, {50, 0, 11.5f}, {50, 0, 20.5f}};
constexpr Vec3 kHedge{53.7f, 0, 8.35f};

TEST(MapTools, BotsWalkThePavedLaneAndHideInTheHedgerow) {
  TestMatch match({.dropPoint = {53.7f, 0, 3}});
  Character& walker = match.AddBot(kLane[0]);
  AiMotion& motion = walker.GetComponent<AIController>()->Motion();
  // The walker starts at the first point, so the legs are 6, 12 and 9 long.
  for (const Vec3& corner : std::span(kLane).subspan(1)) {
    ASSERT_TRUE(motion.MoveTo(corner));
    EXPECT_TRUE(match.WaitUntil([&] { return Distance(walker.Position(), corner) < 0.6f; }, 6))
        << corner.x << ", " << corner.z;
  }

  Character& hider = match.AddBot(kHedge);
  match.Wait(0.2f);
  EXPECT_FALSE(hider.IsVisible());
  EXPECT_TRUE(walker.IsVisible());
}

TEST(MapTools, ThePlayerWalksIntoTheHedgerowAndIsHidden) {
  TestMatch match({.dropPoint = {53.7f, 0, 4.5f}});
  Character& player = *match.player;
  match.SetKey(Key::W, true);
  ASSERT_TRUE(match.WaitUntil([&] { return player.IsInLeaves(); }, 3));
  match.Wait(0.3f);
  match.SetKey(Key::W, false);
  match.Wait(0.2f);
  ASSERT_NE(player.CurrentBushSet(), nullptr);
  // The set belongs to the whole hedgerow and not to one of its squares, so the squares act as one
  // patch.
  EXPECT_EQ(&player.CurrentBushSet()->Object(), Scenes::Find("Hedgerow"));
  EXPECT_FALSE(player.Info().IsVisible()) << "The bots cannot see the player in the hedgerow";
}

}  // namespace
}  // namespace holdout
