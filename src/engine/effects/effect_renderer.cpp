/*
 * Picks the material for sprite quads, sharing one altered copy among renderers with the same
 * source material and sprite, and lays out the corners of such quads.
 */
#include "engine/effects/effect_renderer.h"

#include <map>

#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/sprite.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

/// Materials with a sprite in place of their texture. Only ever looked up, never walked.
struct SpriteMaterials {
  std::map<std::pair<std::shared_ptr<Material>, std::shared_ptr<Sprite>>, Material> bySource;
};

}  // namespace

void EffectRenderer::Describe(Fields<EffectRenderer>& fields) {
  Renderer::Describe(fields);
  fields.Add("sprite", &EffectRenderer::sprite);
  fields.Add("additive", &EffectRenderer::additive);
}

const Material& EffectRenderer::Look() {
  const std::shared_ptr<Material>& source = SharedMaterial();
  if (!sprite) return *source;
  // The source is copied only when the pair is new, so later changes to it do not reach the copy.
  // Map entries never move, which keeps the returned reference valid as others are added.
  const auto [entry, isNew] =
      AppState<SpriteMaterials>().bySource.try_emplace({source, sprite}, *source);
  if (isNew) entry->second.SetTexture("_MainTex", sprite->GetTexture());
  return entry->second;
}

void AppendQuad(std::vector<Vertex>& vertices, Vec3 centre, Vec3 right, Vec3 up, Color color) {
  const PackedColor packed = color;
  // The corners run round the edge from the lower left, so neighbours in the list share a side.
  vertices.push_back({centre - right - up, {0, 0}, packed});
  vertices.push_back({centre - right + up, {0, 1}, packed});
  vertices.push_back({centre + right + up, {1, 1}, packed});
  vertices.push_back({centre + right - up, {1, 0}, packed});
}

}  // namespace holdout
