#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace holdout {

/// Something on the screen that shows a picture or a text, or catches pointers.
struct VisibleWidget {
  Ref<SceneObject> object;  ///< Null for a control of `DebugGui`.
  std::string name;
  Rect rect;         ///< Pixels from the bottom left, less what masks cut off.
  std::string text;  ///< A label's own; for a pointer handler, that of the first label in it.
  bool handlesPointers = false;
};

/// The widgets of all canvases, taken together.
class Ui {
 public:
  /// The frame's input step: follows the screen's size and hands pointers to widgets.
  static void RouteInput();
  /// The frame's layout step.
  static void UpdateLayout();

  /// The topmost object that catches a pointer at this pixel, or null.
  static SceneObject* HitTest(Vec2 screenPoint);
  /// In drawing order.
  static std::vector<VisibleWidget> VisibleWidgets();
};

}  // namespace holdout
