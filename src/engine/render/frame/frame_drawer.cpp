/*
 * Draws a whole frame: the cameras from the lowest depth up, then the interface over them. Scenery
 * is gathered before any camera draws, since the shadow and scene steps read its chunks, squares
 * and single renderers. For each camera, shadows come first, then the scene, then the extra
 * passes, all sharing one DrawSetting. Each step fills a DrawList of its own and hands it on to be
 * drawn.
 */
#include "engine/render/frame/frame_drawer.h"

#include "engine/content/content.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/debug_lines.h"
#include "engine/render/frame/painter.h"
#include "engine/render/frame/render_world.h"
#include "engine/render/frame/renderer.h"
#include "engine/system/screen.h"

namespace holdout {
namespace {

/// Anything that covers fewer pixels of its target is left out.
constexpr float kSmallestDrawn = 3;
/// The blur leaves next to nothing of a smaller shadow.
constexpr float kSmallestShadow = 36;

/// Tells what is worth drawing from a viewpoint.
class Sieve {
 public:
  // Keeps a reference to the viewpoint, which must outlive the sieve.
  Sieve(const Viewpoint& view, LayerMask layers)
      : view(view), frustum(view.viewProjection), layers(layers) {}

  bool Passes(const Bounds& bounds, int layer, float fewestPixels = kSmallestDrawn) const {
    if (!layers.Contains(layer) || !frustum.Touches(bounds)) return false;
    // The diagonal of the bounds stands for their size, so a long thin thing is judged by its
    // length.
    return view.PixelsCovered(Length(bounds.size), bounds.center) >= fewestPixels;
  }

 private:
  const Viewpoint& view;
  Frustum frustum;
  LayerMask layers;
};

/// Grows the bounds of a caster to take in where its shadow falls on the ground.
Bounds WithShadow(Bounds caster, Vec3 towardsSun) {
  // Follows the sun's ray from the caster's top down to height 0, which needs a sun above the
  // horizon. With the top at 4 and the sun towards (0.6, 0.8, 0), the reach is (3, 4, 0), so the
  // shadow extends 3 units towards negative x.
  const Vec3 reach = towardsSun * (std::max(caster.Max().y, 0.0f) / towardsSun.y);
  const Vec3 size{caster.size.x, 0, caster.size.z};
  caster.Encapsulate(Bounds{Flat(caster.center - reach), size});
  return caster;
}

void Submit(Renderer& renderer, DrawList& list) {
  // The order stays set on the list, so it has to be set anew for each renderer.
  list.SetOrder(renderer.SortingOrder());
  Guard(renderer, [&] { renderer.Submit(list); });
}

}  // namespace

void FrameDrawer::DrawFrame() {
  device.stats = {};
  device.breakdown.clear();
  GlDevice::SetViewport(Screen::Size());
  scenery.Gather(RenderWorld::Current().Renderers());

  // A copy, so sorting leaves the world's own order alone, and Camera::Main takes the first match
  // in that. Cameras of equal depth keep their places.
  std::vector<Camera*> cameras = RenderWorld::Current().Cameras();
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  const auto clearsScreen = [](Camera* camera) {
    return !camera->Target() && camera->Background();
  };
  // With no camera to clear the screen, the last picture would show through.
  if (std::ranges::none_of(cameras, clearsScreen)) GlDevice::Clear(kBlack);
  for (Camera* camera : cameras) Draw(*camera);

  Painter painter;
  OnPaint(painter);
  device.pass = "interface";
  painter.Flush(device, Screen::Size());
}

void FrameDrawer::DrawSmoothFrame() {
  // The texture is kept from frame to frame and made anew when the screen's size changes.
  if (!smoothFrame || smoothFrame->Size() != Screen::Size()) {
    smoothFrame = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(),
                                                  RenderTexture::Kind::Smooth);
  }
  smoothFrame->DrawInto([this] { DrawFrame(); });
  smoothFrame->CopyToTarget();
}

// Gathers for itself, as it may be called outside DrawFrame.
void FrameDrawer::DrawAlone(Camera& camera) {
  scenery.Gather(RenderWorld::Current().Renderers());
  Draw(camera);
}

void FrameDrawer::Draw(Camera& camera) {
  DrawSetting setting{.view = camera.GetViewpoint()};
  // Done before the camera's target is entered; the scene and passes then use the setting as this
  // leaves it.
  if (camera.DrawsShadows()) DrawShadows(camera, setting);

  const auto draw = [&] {
    GlDevice::Clear(camera.Background());
    GlDevice::SetViewport(camera.PixelSize(), camera.PixelOrigin());
    DrawScene(camera, setting);
    DrawPasses(camera, setting);
    GlDevice::SetViewport(camera.TargetSize());
  };
  camera.Target() ? camera.Target()->DrawInto(draw) : draw();
}

void FrameDrawer::DrawShadows(const Camera& camera, DrawSetting& setting) {
  device.pass = "shadows";
  // The list is seen from the view fitted for the shadow map, while the sieve below uses the
  // camera's: a caster out of sight still counts when its shadow may fall into view.
  DrawList casters(shadows.Fit(camera, setting.towardsSun));
  casters.SetReplacement(Content::Load<Material>("engine/shadow_caster").get());
  casters.SetShapeOnly(true);
  const Sieve sieve(setting.view, camera.CullingMask());
  const auto showsShadow = [&](const Bounds& caster, int layer) {
    return ShadowMap::IsTallEnough(caster) &&
           sieve.Passes(WithShadow(caster, setting.towardsSun), layer, kSmallestShadow);
  };
  // Together in one draw, kept while the same squares are in view.
  std::vector<StaticScenery::ShadowSquare*> squares;
  for (StaticScenery::ShadowSquare* square : scenery.ShadowSquares()) {
    if (showsShadow(square->bounds, square->layer)) squares.push_back(square);
  }
  scenery.SubmitShadows(squares, casters, setting.towardsSun);
  for (const auto& [renderer, bounds, layer, shadowInSquare] : scenery.Singles()) {
    // Casters that are already part of a square are left out here, or they would be drawn twice.
    if (!shadowInSquare && renderer->CastsShadow() && showsShadow(bounds, layer)) {
      renderer->SubmitShadow(casters);
    }
  }
  // A w of 0 marks the sun as a direction. This follows the last submission, as it sifts just what
  // the list holds by then.
  casters.KeepLooseFacing(Vec4(setting.towardsSun, 0));
  if (!casters.Items().empty()) shadows.Draw(device, casters, setting);
}

void FrameDrawer::DrawScene(const Camera& camera, const DrawSetting& setting) {
  device.pass = "scene";
  DrawList list(setting.view);
  const Sieve sieve(setting.view, camera.CullingMask());
  std::vector<StaticScenery::Chunk*> chunks;
  for (StaticScenery::Chunk* chunk : scenery.Chunks()) {
    if (sieve.Passes(chunk->bounds, chunk->layer)) chunks.push_back(chunk);
  }
  scenery.SubmitChunks(chunks, list);
  for (const auto& [renderer, bounds, layer, shadowInSquare] : scenery.Singles()) {
    if (sieve.Passes(bounds, layer)) Submit(*renderer, list);
  }
  if (&camera == Camera::Main()) DebugLines::Submit(list);
  device.Draw(list, setting);
}

void FrameDrawer::DrawPasses(const Camera& camera, const DrawSetting& setting) {
  device.pass = "passes";
  for (const std::shared_ptr<CameraPass>& pass : camera.Passes()) {
    // A list for each pass, so that one pass is drawn in full before the next. No sieve is applied
    // here: neither the culling mask nor the size on screen leaves a renderer out.
    DrawList list(setting.view);
    list.SetShapeOnly(pass->shapeOnly);
    for (const auto& [renderer, material] : pass->draws) {
      if (!renderer || !renderer->IsActiveAndEnabled()) continue;
      list.SetReplacement(material.get());
      Submit(*renderer, list);
    }
    const Viewpoint& view = setting.view;
    // Orthographic sight lines are parallel, so the way to the eye is one direction; in
    // perspective it differs by triangle and the eye is given as a point.
    list.KeepLooseFacing(view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
    device.Draw(list, setting);
  }
}

}  // namespace holdout
