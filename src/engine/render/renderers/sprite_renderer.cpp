/*
 * Draws a sprite as one quad, lying in its object's plane or turned to the view. Submit and
 * WorldBounds both work from Size() and the pivot, while the region affects only the texture
 * coordinates.
 */
#include "engine/render/renderers/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/draw_list.h"

namespace holdout {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", &SpriteRenderer::sprite);
  fields.Add("size", &SpriteRenderer::size);
  fields.Add("billboard", &SpriteRenderer::billboard);
}

Vec2 SpriteRenderer::Size() const {
  // With no size set, a sprite of 256 by 128 pixels measures 2.56 by 1.28; without a sprite the
  // size stays zero.
  constexpr float kPixelsPerUnit = 100;
  return size == Vec2(0) && sprite ? sprite->Size() / kPixelsPerUnit : size;
}

Bounds SpriteRenderer::WorldBounds() const {
  const Bounds flat = Bounds{Vec3((0.5f - pivot) * Size(), 0), Vec3(Size(), 0)}.Transformed(
      Object().LocalToWorld());
  // The diagonal serves on every axis, because the quad's direction is known only once there is a
  // view.
  return billboard ? Bounds{flat.center, Vec3(Length(flat.size))} : flat;
}

void SpriteRenderer::Submit(DrawList& list) {
  if (!sprite) return;
  // A copy, so that the texture does not reach others who share the material.
  textured = std::make_shared<Material>(*SharedMaterial());
  textured->SetTexture("_MainTex", sprite->GetTexture());

  const Vec3 scale = Object().WorldScale();
  const Vec3 right = billboard ? list.View().right * scale.x : Object().TransformVector(kRight);
  const Vec3 up = billboard ? list.View().up * scale.y : Object().TransformVector(kUp);
  std::vector<Vertex> corners;
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 offset = (uv - pivot) * Size();
    corners.push_back({Position() + right * offset.x + up * offset.y,
                       region.Min() + uv * region.Size(), GetColor()});
  }
  list.AddQuads(*textured, corners);
}

}  // namespace holdout
