/*
 * Collects flat triangles and models into batches during the frame and draws them all in Flush.
 * Vertices go into one shared list, while each batch keeps its own indices, clip, mask and covered
 * areas. BatchFor decides which batch new triangles join, and Flush strings the batches' indices
 * together so that one mesh serves them all. Flush leaves both lists empty for the next frame.
 */
#include "engine/render/frame/painter.h"

#include <ranges>

#include "engine/content/content.h"
#include "engine/render/assets/sprite_atlas.h"
#include "engine/render/device/gl_device.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

constexpr float kDepthRange = 4096;
constexpr float kFar = 1e9f;
constexpr Vec4 kEverywhere(-kFar, -kFar, kFar, kFar);
// Inside out, so that joining it with an area gives that area, and it overlaps nothing.
constexpr Vec4 kNowhere = Vec4(kFar, kFar, -kFar, -kFar);

Vec4 Joined(Vec4 a, Vec4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// Areas that merely share an edge do not overlap: 0 to 10 and 10 to 20 may be drawn in either
// order.
bool Overlap(Vec4 a, Vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

Viewpoint PixelView(Vec2 size) {
  return Viewpoint::Of({size / 2.0f, 0}, kNoRotation, size / 2.0f, true,
                       {-kDepthRange, kDepthRange}, size.y);
}

/// For a material that lives no longer than the texture.
std::shared_ptr<Texture> Borrowed(Texture* texture) { return {std::shared_ptr<void>(), texture}; }

void SetMaskValues(Material& material, const Painter::Mask& mask) {
  // The inverse turns an offset in pixels into shares of the two edges, so the edges must not be
  // parallel or of no length.
  const glm::mat2 toMask = glm::inverse(glm::mat2(mask.right, mask.up));
  material.SetTexture("_MaskTex", Borrowed(mask.texture));
  material.SetVector("_MaskOrigin", {mask.origin, 0, 0});
  material.SetVector("_MaskAxes", {toMask[0], toMask[1]});
}

}  // namespace

void Painter::SetClip(std::optional<Rect> rect) {
  clip = rect ? std::optional(Vec4(rect->Min(), rect->Max())) : std::nullopt;
}

void Painter::DrawTriangles(Texture* texture, std::span<const ScreenVertex> added,
                            std::span<const uint32_t> indices) {
  // Taken before BatchFor appends the vertices: with 8 already there, the caller's index 2 becomes
  // 10.
  const auto first = static_cast<uint32_t>(vertices.size());
  Batch& batch = BatchFor(texture, added);
  for (uint32_t index : indices) batch.indices.push_back(first + index);
}

void Painter::DrawQuads(Texture* texture, std::span<const ScreenVertex> added) {
  const size_t first = vertices.size();
  AppendQuadIndices(BatchFor(texture, added).indices, first, added.size());
}

void Painter::DrawRect(Texture* texture, const Rect& rect, Color color) {
  std::vector<ScreenVertex> corners;
  for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    corners.push_back({rect.Min() + rect.Size() * uv, uv, color});
  }
  DrawQuads(texture, corners);
}

void Painter::DrawModels(std::span<const Model> models) {
  if (models.empty()) return;
  // Covering everything, it keeps later triangles from sinking below the models.
  batches.push_back(
      {.clip = clip, .areas = {kEverywhere}, .models = {models.begin(), models.end()}});
}

Painter::Batch& Painter::BatchFor(Texture* texture, std::span<const ScreenVertex> added) {
  // Plain colour comes from a white spot among the sprites, and so joins their calls.
  const SpriteAtlas::Place* white = texture ? nullptr : &AppState<SpriteAtlas>().White();
  if (white != nullptr) texture = white->page.get();
  Vec4 area = kNowhere;
  for (const ScreenVertex& vertex : added) {
    const Vec2 uv = white != nullptr ? white->uv.Center() : vertex.uv;
    vertices.push_back({Vec3(vertex.position, 0), uv, vertex.color});
    area = Joined(area, {vertex.position, vertex.position});
  }

  // It may sink below later batches for as long as it touches nothing in them.
  for (Batch& batch : batches | std::views::reverse) {
    // With texture A at 0 to 10 and B at 20 to 30, another A at 40 to 50 passes B and joins the
    // first batch, making two calls. At 25 to 35 it would overlap B and start a third.
    if (batch.models.empty() && batch.texture == texture && batch.clip == clip &&
        batch.mask == mask) {
      // Areas stay separate, since one box round them all would also cover the gaps and stop
      // batches from joining needlessly.
      batch.areas.push_back(area);
      return batch;
    }
    if (std::ranges::any_of(batch.areas, [&](Vec4 other) { return Overlap(area, other); })) break;
  }
  return batches.emplace_back(Batch{texture, clip, mask, {area}});
}

void Painter::Flush(GlDevice& device, Vec2 size) {
  if (batches.empty()) return;
  Geometry geometry{std::move(vertices), {}};
  for (const Batch& batch : batches) {
    geometry.indices.insert(geometry.indices.end(), batch.indices.begin(), batch.indices.end());
    // Making a texture may draw, which must not happen under a scissor.
    if (batch.texture != nullptr) batch.texture->Prepare();
    if (batch.mask.texture != nullptr) batch.mask.texture->Prepare();
  }
  Mesh mesh(std::move(geometry));
  // Copies, so that the textures and mask values set below do not reach the loaded materials.
  Material plain = *Content::Load<Material>("engine/screen");
  Material masked = *Content::Load<Material>("engine/screen_masked");
  const DrawSetting setting{.view = PixelView(size)};

  size_t first = 0;
  for (const Batch& batch : batches) {
    GlDevice::SetScissor(batch.clip);
    if (!batch.models.empty()) FlushModels(device, batch, size);

    Material& material = batch.mask.texture != nullptr ? masked : plain;
    material.SetTexture("_MainTex", Borrowed(batch.texture));
    if (batch.mask.texture != nullptr) SetMaskValues(material, batch.mask);
    device.DrawRange(mesh, material, setting, first, batch.indices.size());
    // Keeps step with the order in which the indices were joined above.
    first += batch.indices.size();
  }
  GlDevice::SetScissor(std::nullopt);
  batches.clear();
}

void Painter::FlushModels(GlDevice& device, const Batch& batch, Vec2 size) {
  DrawList list(PixelView(size));
  for (const Model& model : batch.models) {
    list.AddMesh(*model.mesh, *model.material, model.transform, model.tint, model.bones);
  }
  GlDevice::Clear(std::nullopt);
  device.Draw(list, DrawSetting::Studio(list.View()));
}

}  // namespace holdout
