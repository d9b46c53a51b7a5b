/*
 * Fits a flat, sheared view to the ground that a camera sees, draws the shadow casters through it
 * and blurs the result. Fit comes first, as the casters handed to Draw are listed from its
 * viewpoint.
 */
#include "engine/render/frame/shadow_map.h"

#include "engine/content/content.h"
#include "engine/render/frame/camera.h"

namespace holdout {
namespace {

constexpr float kHighestCaster = 40;
constexpr float kMargin = 2;
/// The map never covers less, which keeps shadows soft in a close-up.
constexpr float kSmallestTexel = 0.04f;
/// Its scale changes in steps, so that shadows stand still while the camera moves.
constexpr float kScaleStep = 1.2f;

/// The corners of the ground in view, not going on to the horizon.
Bounds GroundInView(const Camera& camera) {
  // A camera at height 5 reaches 20 and one at height 10 reaches 30; rays that miss the ground
  // stop there too.
  const float reach = std::max(20.0f, camera.Position().y * 3);
  std::optional<Bounds> ground;
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Ray ray = camera.ViewportPointToRay(corner);
    const Vec3 point = ray.GetPoint(std::min(Plane().Raycast(ray).value_or(reach), reach));
    if (!ground) ground = Bounds{point, kZero};
    ground->Encapsulate(point);
  }
  return *ground;
}

}  // namespace

Viewpoint ShadowMap::Fit(const Camera& camera, Vec3 towardsSun) const {
  const Bounds ground = GroundInView(camera);
  const Vec2 needed = (Vec2(ground.size.x, ground.size.z) + 2 * kMargin) / sharp.Size();
  const float steps =
      std::log(std::max(needed.x, needed.y) / kSmallestTexel) / std::log(kScaleStep);
  // A needed texel of 0.05 lies 1.2 steps above the smallest, is rounded up to 2 and becomes
  // 0.0576.
  const float texel = kSmallestTexel * std::pow(kScaleStep, std::max(0.0f, std::ceil(steps)));
  // The map moves by whole texels only, so that shadow edges do not crawl as the camera moves.
  const Vec2 centre = glm::round(Vec2(ground.center.x, ground.center.z) / texel) * texel;
  const Vec2 scale = 2.0f / (sharp.Size() * texel);
  const Vec2 slant = -Vec2(towardsSun.x, towardsSun.z) / towardsSun.y;

  Viewpoint view{.position = {centre.x, kHighestCaster, centre.y},
                 .up = kForward,
                 .forward = -kUp,
                 .orthographic = true,
                 .pixelsPerUnit = 1 / texel};
  // Height shifts a point along the sun's rays: with the sun towards (1, 2, 0), a point 2 up lands
  // 1 towards negative x. Depth runs from 1 on the ground to 0 at the highest caster. The sun must
  // be above the horizon.
  view.viewProjection = Mat4(Vec4(scale.x, 0, 0, 0), Vec4(slant * scale, -1 / kHighestCaster, 0),
                             Vec4(0, scale.y, 0, 0), Vec4(-centre * scale, 0, 1));
  return view;
}

void ShadowMap::Draw(GlDevice& device, DrawList& casters, DrawSetting& setting) {
  const DrawSetting fromSun{.view = casters.View()};
  sharp.DrawInto([&] {
    GlDevice::Clear(kClear);
    device.Draw(casters, fromSun);
  });
  soft.DrawInto([&] {
    Material blur = *Content::Load<Material>("engine/shadow_blur");
    blur.SetVector("_Texel", {1.0f / sharp.Size(), 0, 0});
    Mesh& quad = *Content::Load<Mesh>("shapes/quad");
    device.DrawRange(quad, blur, {.shadowMap = &sharp}, 0, quad.Indices().size());
  });
  // The setting only points to the picture, so this ShadowMap must outlive its use.
  setting.shadowMap = &soft;
  setting.worldToShadowMap = fromSun.view.viewProjection;
}

}  // namespace holdout
