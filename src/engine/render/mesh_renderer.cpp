/*
 * Submits a model with its object's transform, choosing the coarse form for distant views and for
 * shadows; without a model it draws nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

namespace holdout {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  Renderer::Describe(fields);
  fields.Add("model", &MeshRenderer::model);
  fields.Add("static", &MeshRenderer::isStatic);
}

Bounds MeshRenderer::WorldBounds() const {
  return (model ? model->GetBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
  if (!model) return;
  const Mat4& transform = Object().LocalToWorld();
  // The length of the first column is the object's scale along x: 2 for one twice as large.
  const bool coarse = list.View().IsDistant(Position(), Length(Vec3(transform[0])));
  list.AddMesh(coarse ? model->Coarse() : *model, *SharedMaterial(), transform, GetColor(),
               BoneMatrices());
}

void MeshRenderer::SubmitShadow(DrawList& list) {
  if (!model || !SharedMaterial()->CastsShadows()) return;
  // Shadows take the coarse form at any distance, and leave out the renderer's colour.
  list.AddMesh(model->Coarse(), *SharedMaterial(), Object().LocalToWorld(), kWhite, BoneMatrices());
}

}  // namespace holdout
