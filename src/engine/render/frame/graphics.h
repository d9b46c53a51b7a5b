#pragma once

#include <map>
#include <string>

#include "engine/render/assets/picture.h"
#include "engine/scene/event.h"

namespace holdout {

class Painter;

struct DrawStats {
  int draws = 0;
  int triangles = 0;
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
  /// The same by pass and by what was drawn, its mesh or else its material, such as
  /// "shadows world/plants/bush". Kept only while asked for, since it costs a look-up a draw.
  static const std::map<std::string, DrawStats>& Breakdown();
  static void SetBreakdown(bool on);
};

}  // namespace holdout
