/*
 * Draws one mesh at its object's pose. Submit and SubmitShadow choose how detailed a version to
 * show, and both pass it to Add, which decides between copying its triangles into the list and a
 * call of its own.
 */
#include "engine/render/renderers/mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/frame/draw_list.h"
#include "engine/render/frame/shadow_map.h"

namespace holdout {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  Renderer::Describe(fields);
  fields.Add("model", &MeshRenderer::model);
  fields.Add("static", &MeshRenderer::isStatic);
}

Bounds MeshRenderer::WorldBounds() const {
  // Without a mesh, default bounds are placed at the object's pose.
  return (model ? model->GetBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
  if (!model) return;
  const Mat4& transform = Object().LocalToWorld();
  // The length of the transform's first column is the scale along x, which stands for the object's
  // size in the distance test.
  const bool coarse =
      list.IsShapeOnly() || list.View().IsDistant(Position(), Length(Vec3(transform[0])));
  Add(list, coarse ? model->Distant() : *model, *SharedMaterial(), GetColor());
}

void MeshRenderer::SubmitShadow(DrawList& list) {
  if (!model || !SharedMaterial()->CastsShadows()) return;
  Mesh& caster = ShadowMap::IsBlurredToBlots(list.View()) ? model->Sketch() : model->Coarse();
  Add(list, caster, *SharedMaterial(), kWhite);
}

void MeshRenderer::Add(DrawList& list, Mesh& mesh, const Material& material, Color tint) {
  /// Copying more costs the processor more than a call of its own.
  constexpr size_t kMostCopiedTriangles = 400;
  const Mat4& transform = Object().LocalToWorld();
  const std::span<const Mat4> bones = BoneMatrices();
  // Counts indices, three to a triangle, so the limit is 1200. A mesh with bones is never copied,
  // since AddCopy takes no bone matrices.
  if (list.IsShapeOnly() && bones.empty() && mesh.Indices().size() <= kMostCopiedTriangles * 3) {
    list.AddCopy(mesh, material, transform, tint);
  } else {
    list.AddMesh(mesh, material, transform, tint, bones);
  }
}

}  // namespace holdout
