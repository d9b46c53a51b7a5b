#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace holdout {

class Canvas;
class Painter;

/// The enabled canvases, and what is on them from the back to the front.
class CanvasStack {
 public:
  /// An active object with a rectangle.
  struct Layer {
    RectTransform* rect = nullptr;
    WidgetState state;
    bool hasWidgets = false;
  };

  CanvasStack();

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void FollowScreen();

  /// Good until the next call, or until the scene changes.
  const std::vector<Layer>& Flatten();
  SceneObject* HitTest(Vec2 screenPoint);

  static bool HandlesPointers(const SceneObject& object);

 private:
  void Collect(const SceneObject& object, WidgetState state);
  void Paint(Painter& painter);

  std::vector<Ref<Canvas>> canvases;
  std::vector<Layer> layers;
  Vec2 screenSize{0};
};

}  // namespace holdout
