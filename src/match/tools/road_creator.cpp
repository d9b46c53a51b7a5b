/*
 * Builds a road from tiles along the children of nodesParent. Generate clears the old tiles, has
 * MeasureLegs turn each pair of neighbouring nodes into whole tile counts, and lays each leg along
 * z and then along x. The field `last` carries the end of one run to the start of the next, and
 * the following leg helps to choose the tile that closes a run. ConnectRoads works apart from
 * this: it and Shift call each other to move a chain of linked roads into place.
 */
#include "match/tools/road_creator.h"

#include "engine/content/fields.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

Quat Yaw(float degrees) { return Euler(0, degrees, 0); }

// The two signs select one of four quarter turns: (1, -1) gives 0, (-1, -1) gives 90, (-1, 1)
// gives 180 and (1, 1) gives 270 degrees. Entering along x adds half a turn, so (-1, 1) becomes
// 360, the same as no turn. A side other than 1 or -1 yields no rotation.
Quat CornerRotation(int zSide, int xSide, float extraYaw) {
  if (std::abs(zSide) != 1 || std::abs(xSide) != 1) return kNoRotation;
  const float westward = zSide > 0 ? 0 : 90;
  const float eastward = zSide > 0 ? 270 : 180;
  return Yaw((xSide > 0 ? eastward : westward) + extraYaw);
}

}  // namespace

void RoadCreator::Describe(Fields<RoadCreator>& fields) {
  fields.Add("nodesParent", &RoadCreator::nodesParent).Required();
  fields.Add("roadPrefab", &RoadCreator::roadPrefab);
  fields.Add("turntRoadPrefab", &RoadCreator::turntRoadPrefab);
  fields.Add("roadsParent", &RoadCreator::roadsParent).Required();
  fields.Add("sourceNode", &RoadCreator::sourceNode);
  fields.Add("connectedNode", &RoadCreator::connectedNode);
  fields.Add("connectSide", &RoadCreator::connectSide);
  fields.Handler("Generate", &RoadCreator::Generate);
  fields.Handler("Clear", &RoadCreator::Clear);
  fields.Handler("ConnectRoads", &RoadCreator::ConnectRoads);
}

Quat RoadCreator::GetRoadRotationByZEntrance(int zSide, int xSide) {
  return CornerRotation(zSide, xSide, 0);
}

Quat RoadCreator::GetRoadRotationByXEntrance(int zSide, int xSide) {
  return CornerRotation(zSide, xSide, 180);
}

void RoadCreator::Generate() {
  if (!roadPrefab) return;
  // Comes after the prefab check, so that a road without a prefab keeps the tiles it has.
  Clear();
  // Zero tells LayAlongZ that nothing is laid yet. Without the reset, a second run would go on
  // from the end of the old road.
  last = kZero;
  const std::vector<Leg> legs = MeasureLegs();
  for (std::size_t i = 0; i < legs.size(); ++i) {
    const Leg* next = i + 1 < legs.size() ? &legs[i + 1] : nullptr;
    LayAlongZ(legs[i], next);
    LayAlongX(legs[i], next);
  }
}

void RoadCreator::Clear() {
  while (roadsParent->ChildCount() > 0) DestroyNow(roadsParent->Child(0));
}

Vec3 RoadCreator::TileSize() const {
  return Ref(roadPrefab->GetComponentInChildren<MeshRenderer>())->WorldBounds().size;
}

std::vector<RoadCreator::Leg> RoadCreator::MeasureLegs() const {
  const Vec3 tile = TileSize();
  std::vector<Leg> legs;
  // Starting at 1 pairs each node with the one before it: four nodes give three legs, and fewer
  // than two give none.
  for (int i = 1; i < nodesParent->ChildCount(); ++i) {
    const Vec3 offset = nodesParent->Child(i).Position() - nodesParent->Child(i - 1).Position();
    legs.push_back({.xTiles = std::abs(FloorToInt(offset.x / tile.x)),
                    .zTiles = std::abs(FloorToInt(offset.z / tile.z)),
                    .xSide = offset.x > 0 ? 1 : -1,
                    .zSide = offset.z > 0 ? 1 : -1});
  }
  return legs;
}

void RoadCreator::LayAlongZ(const Leg& leg, const Leg* next) {
  const bool hasBegun = last != kZero;
  // A later leg skips index 0 because `last` already holds a tile. With zTiles 4, the first leg
  // fills 0 to 3 and a later one 1 to 3.
  const int first = hasBegun ? 1 : 0;
  if (first >= leg.zTiles) return;

  const Vec3 start = hasBegun ? last : nodesParent->Child(0).Position();
  const Vec3 step{0, 0, TileSize().z * leg.zSide};
  for (int i = first; i < leg.zTiles - 1; ++i) Lay(*roadPrefab, start + step * float(i), Yaw(90));

  last = start + step * float(leg.zTiles - 1);
  if (next == nullptr) {
    Lay(leg.xTiles != 0 ? *turntRoadPrefab : *roadPrefab, last, Yaw(90));
  } else if (next->xTiles == 0) {
    Lay(*roadPrefab, last, Yaw(next->xSide > 0 ? 90 : 0));
  } else {
    Lay(*turntRoadPrefab, last, GetRoadRotationByZEntrance(leg.zSide, next->xSide));
  }
}

void RoadCreator::LayAlongX(const Leg& leg, const Leg* next) {
  if (leg.xTiles == 0) return;

  const Vec3 step{TileSize().x * leg.xSide, 0, 0};
  // The loop starts at 1 because the run continues from `last`, and stops early because the
  // closing tile may be a corner. With xTiles 3 it lays tiles 1 and 2, and tile 3 is chosen below.
  for (int i = 1; i < leg.xTiles; ++i) Lay(*roadPrefab, last + step * float(i), kNoRotation);

  last += step * float(leg.xTiles);
  if (next == nullptr) {
    Lay(*roadPrefab, last, kNoRotation);
  } else if (next->zTiles == 0) {
    Lay(*roadPrefab, last, Yaw(next->xSide > 0 ? 90 : 0));
  } else {
    Lay(*turntRoadPrefab, last, GetRoadRotationByXEntrance(next->zSide, leg.xSide));
  }
}

void RoadCreator::Lay(const SceneObject& tile, Vec3 position, Quat rotation) {
  Instantiate(tile, position, rotation, roadsParent);
}

void RoadCreator::ConnectRoads() {
  if (!sourceNode || !connectedNode) return;
  const Vec3 gap = sourceNode->Position() - connectedNode->Position();
  // The gap alone would put connectedNode on top of sourceNode; the side then sets it one tile
  // width away. With the source at x = 10, the connected node at 4, a tile 2 wide and side (1, 0,
  // 0), the shift is 8 and the node ends at 12.
  Ref(connectedNode->GetComponentInParent<RoadCreator>())
      ->Shift(gap + Normalized(connectSide) * TileSize().x);
}

void RoadCreator::Shift(Vec3 shift) {
  Object().SetPosition(Position() + shift);
  // Passes the move on to the next road. The recursion ends at a road where either node is unset.
  ConnectRoads();
}

}  // namespace holdout
