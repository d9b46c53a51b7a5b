#pragma once

#include "engine/render/device/gl_device.h"
#include "engine/render/device/render_texture.h"

namespace holdout {

class Camera;

/// The soft shadows in a camera's view. Coarse meshes are pressed flat onto the ground along the
/// sun's rays, into a small picture that is then blurred: red says how much of the sun is hidden,
/// green how high above the ground that happens. Lit shaders need one look-up in it.
class ShadowMap {
 public:
  /// The ground and whatever lies flat on it casts no shadow.
  static bool IsTallEnough(const Bounds& bounds) { return bounds.Max().y > 0.15f; }
  /// Whether its texels are so large, as only from high above, that sketched casters will do.
  static bool IsBlurredToBlots(const Viewpoint& view) { return view.pixelsPerUnit < 7.5f; }

  /// The sun's view of the ground that the camera sees.
  Viewpoint Fit(const Camera& camera, Vec3 towardsSun) const;
  /// Draws the casters, listed from that viewpoint, and lets `setting` use the result.
  void Draw(GlDevice& device, DrawList& casters, DrawSetting& setting);

 private:
  RenderTexture sharp{448, 320, RenderTexture::Kind::Flat};
  RenderTexture soft{448, 320, RenderTexture::Kind::Flat};
};

}  // namespace holdout
