/*
 * Paints a particle system as part of a screen, using the quads that the system builds but placing
 * them with the widget's own transform.
 */
#include "engine/effects/particle_graphic.h"

#include "engine/effects/particle_system.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/painter.h"

namespace holdout {

void ParticleGraphic::OnCreate() {
  Graphic::OnCreate();
  // From here on the system's own `Submit` adds nothing, so the particles are not drawn twice.
  if (auto* system = GetComponent<ParticleSystem>()) system->MoveIntoScreen();
}

void ParticleGraphic::Paint(const PaintContext& context) {
  const auto* system = GetComponent<ParticleSystem>();
  if (system == nullptr || system->ParticleCount() == 0) return;

  const std::shared_ptr<Sprite>& sprite = system->GetSprite();
  const Sprite::Region region = sprite ? sprite->Painted() : Sprite::Region();
  std::vector<ScreenVertex> corners;
  for (const Vertex& vertex : system->BuildQuads(Viewpoint(), GetColor() * context.state.tint)) {
    // The quad's corners run from 0 to 1, and `UvAt` fits them to the sprite's region.
    corners.push_back(
        {context.state.ToScreen(vertex.position), region.UvAt(vertex.uv), vertex.color});
  }
  context.painter.DrawQuads(region.texture, corners);
}

}  // namespace holdout
