#pragma once

#include "core/assets/asset_link.h"

namespace holdout {

/// Notes which template a statically batched object was made from.
class tmStaticBatchedScenenode final : public Component {
 public:
  static void Describe(Fields<tmStaticBatchedScenenode>& fields);

  AssetLink& StaticLink() { return staticLink; }

 private:
  AssetLink staticLink;
};

/// For authoring: gives the batch objects below it the cells of a grid as their roots, so that
/// batches stay small enough to be culled.
class tmDynamicGridParentAssigner final : public Component {
 public:
  static void Describe(Fields<tmDynamicGridParentAssigner>& fields);

  void RebuildCells();
  /// Outlines the grid for one frame.
  void DrawOutline() const;

 private:
  /// In x and z.
  Rect Extents() const;

  Ref<SceneObject> extentsMarker;
  Ref<SceneObject> gridRoot;
  int xCols = 1;
  int yCols = 1;
};

}  // namespace holdout
