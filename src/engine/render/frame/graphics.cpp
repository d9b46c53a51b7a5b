/*
 * Passes calls on to the one FrameDrawer in the app state, which holds the paint event, the
 * statistics and the device. UpdateVisibility works on the scene instead: renderers are told
 * first, then culling groups, and expired debug lines go last.
 */
#include "engine/render/frame/graphics.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "engine/render/frame/culling_group.h"
#include "engine/render/frame/debug_lines.h"
#include "engine/render/frame/frame_drawer.h"
#include "engine/render/frame/render_world.h"
#include "engine/system/app_state.h"
#include "engine/system/screen.h"

namespace holdout {

Event<Painter&>& Graphics::OnPaint() { return AppState<FrameDrawer>().OnPaint; }

void Graphics::UpdateVisibility() {
  RenderWorld::Current().UpdateVisibility();
  CullingGroup::UpdateAll();
  DebugLines::DropExpired();
}

bool Graphics::CanDraw() { return SDL_GL_GetCurrentContext() != nullptr; }

void Graphics::DrawFrame() {
  FrameDrawer& drawer = AppState<FrameDrawer>();
  GlDevice::HasGpu() ? drawer.DrawSmoothFrame() : drawer.DrawFrame();
}

Picture Graphics::CaptureFrame() {
  RenderTexture target(Screen::Width(), Screen::Height(), RenderTexture::Kind::Smooth);
  // The target is itself of the smooth kind, so the plain DrawFrame is enough here, with or
  // without a GPU.
  target.DrawInto([] { AppState<FrameDrawer>().DrawFrame(); });
  return target.ReadPixels();
}

void Graphics::Finish() { glFinish(); }

DrawStats Graphics::Stats() { return AppState<FrameDrawer>().Stats(); }

const std::map<std::string, DrawStats>& Graphics::Breakdown() {
  return AppState<FrameDrawer>().Breakdown();
}

void Graphics::SetBreakdown(bool on) { AppState<FrameDrawer>().SetBreakdown(on); }

}  // namespace holdout
