/*
 * Collects the meshes below the widget, placed and tinted for the screen, and hands them to the
 * canvas painter in one call.
 */
#include "engine/ui/model_view.h"

#include "engine/render/frame/painter.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {

void ModelView::Paint(const PaintContext& context) {
  const WidgetState& state = context.state;
  // Takes the widget's own depth out again: at z 5 and scale 2, a model at z 6 lands at 12 - 10 =
  // 2.
  const Vec3 shift(state.offset, -Position().z * state.scale);
  const Mat4 toScreen = Compose(shift, kNoRotation, Vec3(state.scale));

  std::vector<Painter::Model> models;
  for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    models.push_back({renderer->GetMesh().get(), renderer->SharedMaterial().get(),
                      toScreen * renderer->Object().LocalToWorld(),
                      renderer->GetColor() * GetColor() * state.tint, renderer->BoneMatrices()});
  }
  if (!models.empty()) context.painter.DrawModels(models);
}

void ModelView::OnLateUpdate() {
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) renderer->LeaveToCanvas();
}

}  // namespace holdout
