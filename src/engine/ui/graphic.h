#pragma once

#include "engine/render/device/vertex.h"
#include "engine/ui/widget.h"

namespace holdout {

class Painter;

/// Where and how one graphic is to be drawn.
struct PaintContext {
  /// From the object's own space to pixels.
  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  ScreenVertex Corner(Vec2 local, Vec2 uv, PackedColor color) const {
    return {ToScreen(local), uv, color};
  }

  Painter& painter;  ///< Its clip and mask are already set.
  /// Colours are to be multiplied by its `tint`.
  const WidgetState& state;
  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
};

/// A widget that draws. Derive from it for anything that images and labels cannot show.
class Graphic : public Widget {
 public:
  static void Describe(Fields<Graphic>& fields);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }
  /// Whether its rectangle stops pointers. That of a pointer handler does so in any case.
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  /// Called for each drawn frame, in drawing order. It must leave the scene as it is.
  virtual void Paint(const PaintContext& context) = 0;

 private:
  Color color = kWhite;
  bool raycastTarget = false;
};

}  // namespace holdout
