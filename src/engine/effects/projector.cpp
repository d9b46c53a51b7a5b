/*
 * Queues one horizontal quad under the object and reports bounds to match, so both have to keep
 * using the same centre and half-edge.
 */
#include "engine/effects/projector.h"

#include "engine/content/fields.h"
#include "engine/render/frame/draw_list.h"

namespace holdout {

void Projector::Describe(Fields<Projector>& fields) {
  EffectRenderer::Describe(fields);
  fields.Add("size", &Projector::size);
  fields.Add("height", &Projector::height);
}

// A `size` of 0.5 gives a flat box 1 by 1.
Bounds Projector::WorldBounds() const { return {Centre(), {2 * size, 0, 2 * size}}; }

void Projector::Submit(DrawList& list) {
  Material& material = *SharedMaterial();
  const std::shared_ptr<Texture> picture = material.GetTexture("_ShadowTex");
  // The material is shared, so it is written to only while the two slots differ.
  if (picture && picture != material.GetTexture("_MainTex")) {
    material.SetTexture("_MainTex", picture);
  }
  std::vector<Vertex> quad;
  AppendQuad(quad, Centre(), kRight * size, kForward * size, GetColor());
  list.AddQuads(Look(), quad);
}

}  // namespace holdout
