#pragma once

#include "engine/render/texture.h"

namespace holdout {

/// A texture that cameras draw into.
class RenderTexture final : public Texture {
 public:
  /// A flat one has no depth, no stencil and no anti-aliasing.
  enum class Kind { Scene, Flat };

  RenderTexture(int width, int height, Kind kind = Kind::Scene);

  /// What has been drawn into it; clear when the game runs undrawn.
  Picture ReadPixels();

  /// Makes it the target of everything that `draw` draws.
  void DrawInto(const std::function<void()>& draw);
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
