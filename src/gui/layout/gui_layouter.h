#pragma once

#include "core/tweens/tweener.h"
#include "gui/layout/gui_orientation_manager.h"
#include "gui/layout/layout_cell_handler.h"

namespace holdout {

enum class GUILayoutCellType { FixedSize = 0, Flexible = 1, RelativeFixedSize = 2 };

/// A row or column of a layouter, which hands its rectangle to the content that it names.
class GUILayoutCell final : public Component {
 public:
  static void Describe(Fields<GUILayoutCell>& fields);

  GUILayoutCellType Type() const { return type; }
  /// Pixels, a weight, or a share of the layouter, by the type.
  float SizeValue() const { return sizeValue; }
  /// A fixed size is doubled on a retina screen.
  void SetSizeValue(float value);
  void SetFixedSizeValue(float value) { sizeValue = value; }
  AnchorType CellContentAnchor() const { return cellContentAnchor; }
  Rect ReceivedRect() const { return received.cellRect; }
  GUILayouterType ReceivedType() const { return received.type; }

  void Reposition(GUILayouterType layouterType, const Rect& rect);
  void ResetLayoutHandlers();

 private:
  void OnCreate() override;

  GUILayoutCellType type = GUILayoutCellType::FixedSize;
  std::vector<Ref<SceneObject>> layoutHandlerObjects;
  float sizeValue = 0;
  AnchorType cellContentAnchor = AnchorType::Center;

  LayoutCellInfo received;
  std::vector<Ref<ILayoutCellHandler>> layoutHandlers;
};

/// Splits a rectangle among its child cells along one axis, starting at its own position. A root
/// takes the whole screen; any other takes the cell that names it.
class GUILayouter final : public Component, public ILayoutCellHandler {
 public:
  static void Describe(Fields<GUILayouter>& fields);

  GUILayouterType Type() const { return type; }
  GUILayouterRotationType RotationType() const { return rotationType; }
  bool IsRootLayouter() const { return isRootLayouter; }

  void SetOccupiedPixels(const Rect& rect);
  /// Takes the whole screen, unless it has a rectangle.
  void Initialize();
  void UpdateLayout();
  void ResetLayouter();
  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnOrientationChanged();
  void ShowIfRotationFits();
  Routine InitializeAtEndOfFrame();

  GUILayouterType type = GUILayouterType::Horizontal;
  GUILayouterRotationType rotationType = GUILayouterRotationType::Both;
  bool isRootLayouter = false;
  bool isInversed = false;

  std::vector<Ref<GUILayoutCell>> cells;
  std::optional<Rect> occupiedPixels;
  bool isDirty = false;
};

/// Grows or shrinks a cell, and lays its neighbours out again.
class TweenGUICellSize final : public Tweener {
 public:
  static void Describe(Fields<TweenGUICellSize>& fields);

  GUILayoutCell* Target() const { return target; }
  void SetTarget(GUILayoutCell* cell);

 private:
  void OnCreate() override;
  void TweenUpdateRuntime(float factor, bool isFinished) override;
  void InitializeLayouters();

  float beginSize = 0;
  float endSize = 0;
  Ref<GUILayoutCell> target;
  Ref<GUILayouter> targetCellLayouter;
};

/// Marks a layout that designers refresh by hand while they edit it; the game asks nothing of it.
class GUILayoutUpdater final : public Component {
 public:
  static void Describe(Fields<GUILayoutUpdater>&) {}
};

}  // namespace holdout
