/*
 * Walks object hierarchies to find tagged objects, to set layers and sorting orders, and to draw
 * meshes at another pose. The walks are recursive, and each object is handled before its children.
 * `SetReplaceShader` and `Render` share one `Replacement`, so a shader that has been set affects
 * every later `Render` until it is set to null.
 */
#include "core/utility/scenenode_extension.h"

#include "engine/render/frame/draw_list.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/system/app_state.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"

namespace holdout {
namespace {

/// The replacement shader, and the materials made with it, which must last until they are drawn.
struct Replacement {
  std::shared_ptr<Shader> shader;
  std::vector<std::unique_ptr<Material>> materials;
  int frame = 0;

  // Without a shader the material itself is returned. Otherwise the result is a copy, so the
  // shared material keeps its own shader.
  const Material& For(const Material& material) {
    if (!shader) return material;
    // The first call in a new frame drops the copies of the earlier one; later calls in that frame
    // only add to them.
    if (std::exchange(frame, Time::Frame()) != Time::Frame()) materials.clear();
    // Each copy has its own allocation, so references already given out stay valid when the vector
    // grows.
    Material& copy = *materials.emplace_back(std::make_unique<Material>(material));
    copy.SetShader(shader);
    return copy;
  }
};

}  // namespace

std::vector<SceneObject*> ScenenodeExtension::FindTagged(SceneObject& root, std::string_view tag) {
  std::vector<SceneObject*> found;
  // An inactive object ends the search of its branch: nothing below it is looked at.
  if (!root.IsActive()) return found;
  if (root.Tag() == tag) found.push_back(&root);
  for (SceneObject* child : root.Children()) {
    const std::vector<SceneObject*> below = FindTagged(*child, tag);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

void ScenenodeExtension::SetLayerRecursively(SceneObject* object, int newLayer) {
  if (object == nullptr) return;
  object->SetLayer(newLayer);
  for (SceneObject* child : object->Children()) SetLayerRecursively(child, newLayer);
}

void ScenenodeExtension::SetSortingLayerRecursively(SceneObject* object, int newLayer) {
  if (object == nullptr) return;
  // The number becomes a sorting order, for renderers and canvases alike; the object's own layer
  // is left to `SetLayerRecursively`.
  if (auto* renderer = object->GetComponent<MeshRenderer>()) renderer->SetSortingOrder(newLayer);
  if (auto* canvas = object->GetComponent<Canvas>()) canvas->SetSortOrder(newLayer);
  for (SceneObject* child : object->Children()) SetSortingLayerRecursively(child, newLayer);
}

void ScenenodeExtension::Render(DrawList& list, const SceneObject& object, Vec3 position,
                                Quat rotation, Vec3 scale) {
  std::vector<MeshRenderer*> renderers;
  FindComponentsInChildren(&object, renderers);
  for (MeshRenderer* renderer : renderers) {
    // Both are dereferenced below, so a renderer that lacks a mesh or a material is skipped.
    if (!renderer->GetMesh() || !renderer->SharedMaterial()) continue;
    const SceneObject& part = renderer->Object();
    const Mat4 pose = Compose(position + part.Position() - object.Position(),
                              rotation * part.Rotation(), scale * part.WorldScale());
    list.AddMesh(*renderer->GetMesh(), AppState<Replacement>().For(*renderer->SharedMaterial()),
                 pose, renderer->GetColor());
  }
}

void ScenenodeExtension::SetReplaceShader(std::shared_ptr<Shader> shader) {
  AppState<Replacement>().shader = std::move(shader);
}

}  // namespace holdout
