#pragma once

#include "engine/scene/component.h"
#include "gui/layout/layout_cell_handler.h"

namespace holdout {

class BoxCollider;
class GlyxBaseSprite;
class GlyxUIScrollView;
class GUILayoutCell;
class Renderer;

/// Scales any mesh to its cell.
class GUIMesh final : public Component, public ILayoutCellHandler {
 public:
  static void Describe(Fields<GUIMesh>& fields);

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  Ref<Renderer> meshRenderer;
  bool isUniformScale = true;

  Vec2 cachedMeshDimensions{0, 0};
};

/// Lays a box collider over its cell, or over another.
class GUICellColliderSetter final : public Component, public ILayoutCellHandler {
 public:
  static void Describe(Fields<GUICellColliderSetter>& fields);

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  Ref<GUILayoutCell> rePositionPlace;
  Ref<BoxCollider> settedCollider;
  float sizeMultiplier = 1;
};

/// Gives a box collider a share of its cell on each axis.
class ColliderResizer final : public Component, public ILayoutCellHandler {
 public:
  static void Describe(Fields<ColliderResizer>& fields);

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  float yCoof = 1;
  float xCoof = 1;
  Ref<BoxCollider> settedCollider;
};

/// Moves a bar between two points as a scroll view scrolls.
class SimpleScrollBar final : public Component, public ILayoutCellHandler {
 public:
  static void Describe(Fields<SimpleScrollBar>& fields);

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaceBar();

  Ref<GlyxUIScrollView> scrollView;
  Ref<SceneObject> beginTransform;
  Ref<SceneObject> endTransform;
  Ref<GlyxBaseSprite> barSprite;
  bool isInversed = false;

  Vec3 directionVector = kRight;
  float scrollLength = 0;
  float barHalfSize = 0;
};

/// Keeps its object at a point of the screen, from (0, 0) at the bottom left to (1, 1).
class GlyxCameraAnchor final : public Component {
 public:
  static void Describe(Fields<GlyxCameraAnchor>& fields);

 private:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;

  Vec2 point{0.5f, 0.5f};
};

}  // namespace holdout
