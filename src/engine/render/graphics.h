#pragma once

#include "engine/render/picture.h"
#include "engine/scene/event.h"

namespace holdout {

class Painter;

struct DrawStats {
  int draws = 0;
  int triangles = 0;
  int interfaceDraws = 0;  ///< Of `draws`, those of the painter.
};

/// Draws the game. Only `DrawFrame` and `CaptureFrame` need an OpenGL context.
class Graphics {
 public:
  /// Raised after the cameras have drawn, for the interface to paint itself.
  static Event<Painter&>& OnPaint();

  /// The frame's visibility step: tells renderers and culling groups what the cameras see.
  static void UpdateVisibility();

  /// True while an OpenGL context is current.
  static bool CanDraw();
  /// Draws the cameras and the interface, at `Screen::Size()`, into the bound framebuffer.
  static void DrawFrame();
  /// Draws the same into a picture, anti-aliased as on a GPU: `CaptureFrame().EncodePng()`.
  static Picture CaptureFrame();
  /// Waits until everything has really been drawn, for measuring.
  static void Finish();
  /// Of the last frame drawn, shadows and interface included.
  static DrawStats Stats();
};

}  // namespace holdout
