#pragma once

#include <memory>

#include "engine/render/device/gl_device.h"
#include "engine/render/frame/shadow_map.h"
#include "engine/render/renderers/static_scenery.h"

namespace holdout {

class Camera;

/// Takes a frame from the scene to the screen, and keeps what is worth keeping for the next.
class FrameDrawer {
 public:
  /// Every enabled camera and then the interface, into the bound framebuffer.
  void DrawFrame();
  /// The same by way of a multisampled picture.
  void DrawSmoothFrame();
  void DrawAlone(Camera& camera);

  DrawStats Stats() const { return device.stats; }
  const std::map<std::string, DrawStats>& Breakdown() const { return device.breakdown; }
  void SetBreakdown(bool on) { device.breaksDown = on; }

  Event<Painter&> OnPaint;

 private:
  void Draw(Camera& camera);
  void DrawShadows(const Camera& camera, DrawSetting& setting);
  void DrawScene(const Camera& camera, const DrawSetting& setting);
  void DrawPasses(const Camera& camera, const DrawSetting& setting);

  GlDevice device;
  StaticScenery scenery;
  ShadowMap shadows;
  std::unique_ptr<RenderTexture> smoothFrame;
};

}  // namespace holdout
