/*
 * Collects the renderers of one object and hands them to the shared SilhouetteManager. `renderers`
 * is the described list, while `enabledRenders` also takes those added later. That second list
 * outlives OnDisable, so enabling again registers all of them.
 */
#include "core/rendering/silhouette_renderer.h"

#include <algorithm>

#include "core/rendering/silhouette_manager.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/renderer.h"

namespace holdout {

void SilhouetteRenderer::Describe(Fields<SilhouetteRenderer>& fields) {
  fields.Add("renderers", &SilhouetteRenderer::renderers);
  fields.Add("silhouetteMaterial", &SilhouetteRenderer::silhouetteMaterial);
}

void SilhouetteRenderer::OnEnable() {
  Adopt(renderers);
  Register(enabledRenders);
}

void SilhouetteRenderer::OnDisable() {
  // Asks only for an existing manager: without one there is nothing to take back.
  if (auto* manager = SilhouetteManager::InstanceIfExist()) {
    manager->RemoveRenderers(enabledRenders);
  }
}

void SilhouetteRenderer::AddRenderers(const std::vector<Ref<Renderer>>& added) {
  Adopt(added);
  Register(added);
}

void SilhouetteRenderer::SetMeshesVisibility(bool isVisible) {
  // A copy, because the objects' hooks may add renderers.
  for (Renderer* renderer : std::vector(enabledRenders)) {
    if (renderer != nullptr) renderer->Object().SetActive(isVisible);
  }
}

void SilhouetteRenderer::UpdatePosition() {
  SilhouetteManager* manager = SilhouetteManager::InstanceIfExist();
  if (manager == nullptr || !IsEnabled()) return;
  for (Renderer* renderer : enabledRenders) {
    // Each sphere goes to this object's position, not to that of the renderer itself.
    if (renderer != nullptr) manager->SetRenderPosition(*renderer, Position());
  }
}

void SilhouetteRenderer::SetMaterial(std::shared_ptr<Material> material) {
  silhouetteMaterial = std::move(material);
  // The manager keeps the spheres of renderers it already knows and just takes the new material.
  Register(enabledRenders);
}

void SilhouetteRenderer::Adopt(const std::vector<Ref<Renderer>>& added) {
  // Renderers can be destroyed while they are listed, so null entries are swept out here, and the
  // loops over the list test for null as well.
  std::erase_if(enabledRenders, [](Renderer* renderer) { return renderer == nullptr; });
  for (Renderer* renderer : added) {
    // Keeps each renderer in the list once, however often the object is enabled.
    if (std::ranges::count(enabledRenders, renderer, &Ref<Renderer>::Get) == 0) {
      enabledRenders.emplace_back(renderer);
    }
  }
}

void SilhouetteRenderer::Register(const std::vector<Ref<Renderer>>& list) const {
  // An object without renderers does not even ask for the manager.
  if (list.empty()) return;
  if (auto* manager = SilhouetteManager::TryInstance()) {
    manager->AddRenderers(list, silhouetteMaterial);
  }
}

}  // namespace holdout
