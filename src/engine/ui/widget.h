#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace holdout {

class Image;

/// What an object on a canvas inherits from the widgets at and above it.
struct WidgetState {
  Vec2 ToScreen(Vec3 world) const { return Vec2(world) * scale + offset; }
  /// The box round a rectangle, in pixels.
  Rect ScreenRect(const RectTransform& rect) const;
  /// What the clip leaves of it, which may be nothing.
  Rect Clipped(const Rect& screenRect) const;

  /// From the world to pixels.
  float scale = 1;
  Vec2 offset{0};
  /// The same as `scale`, but for passing effects such as the squash of a button.
  float restingScale = 1;

  Color tint = kWhite;
  std::optional<Rect> clip;  ///< In pixels.
  const Image* mask = nullptr;
  int sortOrder = 0;
  bool catchesPointers = true;
};

/// A component on a canvas. Its object gets a stretched rectangle unless it has one, so a subclass
/// that overrides `OnCreate` calls this class's.
class Widget : public Component {
 public:
  RectTransform& GetRectTransform() const;

  /// Changes what holds for this object and everything below it.
  virtual void Influence(WidgetState&) const {}
  /// The same, for what is below it only.
  virtual void InfluenceChildren(WidgetState&) const {}

 protected:
  void OnCreate() override { GetRectTransform(); }

 private:
  mutable Ref<RectTransform> rectTransform;
};

}  // namespace holdout
