#pragma once

#include "engine/ui/widget.h"

namespace holdout {

class Camera;

/// The root of a tree of widgets, which covers the screen and is drawn over the world. A unit on
/// it is a unit of world space, with the origin in the middle of the screen. Inside another
/// canvas it only gives its branch a place in the drawing order, and frees it of masks.
class Canvas final : public Widget {
 public:
  static void Describe(Fields<Canvas>& fields);

  /// Pixels per unit: as many as still show the whole of the reference size.
  float ScaleFactor() const;
  /// The screen, in units.
  Vec2 Size() const;
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;

  /// Higher is drawn later; equal ones are drawn in the order of the tree.
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value) { sortOrder = value; }
  bool IsRoot() const;

  /// Brings its rectangle and its camera into line with the size of the screen.
  void FollowScreen();
  void Influence(WidgetState& state) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 referenceSize{1920, 1080};
  int sortOrder = 0;
  /// Kept looking squarely at the canvas, so that its screen-to-world conversions fit it.
  Ref<Camera> camera;
};

}  // namespace holdout
