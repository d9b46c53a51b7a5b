#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace holdout {

/// Lays road tiles from node to node, first along z and then along x.
class RoadCreator final : public Component {
 public:
  static void Describe(Fields<RoadCreator>& fields);

  /// The turn of a corner tile. Each side is 1 or -1.
  static Quat GetRoadRotationByZEntrance(int zSide, int xSide);
  static Quat GetRoadRotationByXEntrance(int zSide, int xSide);

  void Generate();
  void Clear();
  /// Moves the road that `connectedNode` belongs to beside `sourceNode`. Links must not loop.
  void ConnectRoads();
  /// Moves this road, and those connected to it.
  void Shift(Vec3 shift);

 private:
  /// The way from one node to the next.
  struct Leg {
    int xTiles = 0;
    int zTiles = 0;
    int xSide = 0;
    int zSide = 0;
  };

  Vec3 TileSize() const;
  std::vector<Leg> MeasureLegs() const;
  void LayAlongZ(const Leg& leg, const Leg* next);
  void LayAlongX(const Leg& leg, const Leg* next);
  void Lay(const SceneObject& tile, Vec3 position, Quat rotation);

  Ref<SceneObject> nodesParent;  ///< Its children are the nodes.
  Ref<SceneObject> roadPrefab;   ///< Runs along x.
  Ref<SceneObject> turntRoadPrefab;
  Ref<SceneObject> roadsParent;
  Ref<SceneObject> sourceNode;
  Ref<SceneObject> connectedNode;
  Vec3 connectSide = kZero;

  Vec3 last = kZero;  ///< The last tile laid; zero before the first.
};

}  // namespace holdout
