#pragma once

#include "engine/render/assets/texture.h"

namespace holdout {

/// A texture that cameras draw into.
class RenderTexture final : public Texture {
 public:
  enum class Kind {
    Scene,   ///< With depth and stencil; anti-aliased where there is a GPU.
    Smooth,  ///< The same, but always anti-aliased.
    Flat,    ///< Colour alone.
  };

  RenderTexture(int width, int height, Kind kind = Kind::Scene);

  /// What has been drawn into it; clear when the game runs undrawn.
  Picture ReadPixels();

  /// Makes it the target of everything that `draw` draws.
  void DrawInto(const std::function<void()>& draw);
  /// Copies it to the bottom left corner of the bound framebuffer.
  void CopyToTarget();
  unsigned Prepare() override;

 private:
  void CreateTargets();

  Kind kind;
  GlName framebuffer{GlName::Kind::Framebuffer};
  GlName depth{GlName::Kind::Renderbuffer};
  GlName sampledFramebuffer{GlName::Kind::Framebuffer};
  GlName sampledColor{GlName::Kind::Renderbuffer};
};

}  // namespace holdout
