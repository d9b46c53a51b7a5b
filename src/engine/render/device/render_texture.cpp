/*
 * Lets drawing go into a texture by way of framebuffers, which `Prepare` makes the first time.
 * With anti-aliasing, `DrawInto` draws into a multisampled framebuffer and then resolves its
 * colour into the one that holds the texture; otherwise it draws there directly. `ReadPixels` and
 * `CopyToTarget` read the texture's own framebuffer, so they see the resolved picture. A
 * `TargetKeeper` in each restores the caller's target, which lets such draws nest.
 */
#include "engine/render/device/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/device/gl_device.h"

namespace holdout {
namespace {

constexpr int kSamples = 4;

/// Puts the framebuffer and the viewport back as they were.
class TargetKeeper {
 public:
  TargetKeeper() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
  }
  ~TargetKeeper() {
    // Binds the former draw target for reading as well.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }

 private:
  GLint framebuffer = 0;
  GLint viewport[4] = {};
};

// Undoes the premultiplying: 100 at alpha 128 becomes 100 * 255 / 128 = 199. Alpha 0 would divide
// by zero. Additive drawing can leave a channel above its alpha, hence the limit of 255.
PackedColor Straight(PackedColor pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  const auto restored = [&](uint8_t channel) {
    return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a));
  };
  return {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
}

}  // namespace

// OpenGL refuses storage with a side of zero.
RenderTexture::RenderTexture(int width, int height, Kind kind)
    : Texture(std::max(width, 1), std::max(height, 1)), kind(kind) {}

Picture RenderTexture::ReadPixels() {
  Picture picture(Width(), Height());
  if (!framebuffer.Exists()) return picture;

  const TargetKeeper keeper;
  Picture upsideDown(Width(), Height());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, &upsideDown.At(0, 0));
  for (int y = 0; y < Height(); ++y) {
    // `glReadPixels` gives the bottom row first.
    for (int x = 0; x < Width(); ++x)
      picture.At(x, y) = Straight(upsideDown.At(x, Height() - 1 - y));
  }
  return picture;
}

void RenderTexture::DrawInto(const std::function<void()>& draw) {
  // Has to come first, as it decides whether there is a sampled framebuffer.
  Prepare();
  const TargetKeeper keeper;
  const bool sampled = sampledFramebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, (sampled ? sampledFramebuffer : framebuffer).Get());
  glViewport(0, 0, Width(), Height());
  draw();
  if (!sampled) return;

  // Only the draw target changes. The sampled framebuffer is still bound for reading, provided
  // `draw` left the target as it found it.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Get());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

void RenderTexture::CopyToTarget() {
  const TargetKeeper keeper;
  // Binds for reading alone, so the caller's framebuffer remains the one drawn to.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

unsigned RenderTexture::Prepare() {
  if (!framebuffer.Exists()) CreateTargets();
  return name.Get();
}

void RenderTexture::CreateTargets() {
  const TargetKeeper keeper;
  glBindTexture(GL_TEXTURE_2D, name.Get());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
  // There is a single level, and the default filter would need mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name.Get(), 0);
  GlDevice::Clear(kClear);
  if (kind == Kind::Flat) return;

  // With 0 samples no second framebuffer is made, and the depth buffer below is attached to the
  // texture's own, which is still bound.
  const int samples = kind == Kind::Smooth || GlDevice::HasGpu() ? kSamples : 0;
  const auto attach = [&](GlName& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
  };
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Get());
    attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  // Goes to whichever framebuffer is bound, with the sample count of its colour, as a complete
  // framebuffer requires.
  attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

}  // namespace holdout
