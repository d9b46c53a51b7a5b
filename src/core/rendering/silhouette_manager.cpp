/*
 * Holds a record for each registered renderer, with its material and the culling sphere it has
 * borrowed, and turns the records in view into the draws of one camera pass. AddRenderers,
 * RemoveRenderers and the culling controller's state changes all end in RecreateCommandBuffer,
 * which writes the list anew. A record and its sphere go together: whoever drops the record must
 * push the sphere back.
 */
#include "core/rendering/silhouette_manager.h"

#include "core/rendering/culling_controller.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/frame/camera.h"
#include "engine/render/frame/renderer.h"

namespace holdout {
namespace {

constexpr float kSphereRadius = 1;
constexpr std::string_view kDefaultMaterial = "silhouette";

}  // namespace

void SilhouetteManager::Describe(Fields<SilhouetteManager>& fields) {
  fields.Add("silhouetteMaterial", &SilhouetteManager::silhouetteMaterial);
}

// Runs from OnStart and from AddRenderers, whichever comes first; `commandBuffer` doubles as the
// mark that it has been done.
void SilhouetteManager::SetUp() {
  if (commandBuffer) return;
  if (!silhouetteMaterial) silhouetteMaterial = Content::Load<Material>(kDefaultMaterial);
  commandBuffer = std::make_shared<CameraPass>();
  commandBuffer->name = "SilhouetteRenderer Command Buffer";
  // The hidden part's outline is the same with far fewer triangles.
  commandBuffer->shapeOnly = true;
  drawCamera = Camera::Main();
  if (drawCamera) drawCamera->AddPass(commandBuffer);
  // Made after the camera is known, so that culling follows the same camera that draws the pass.
  cullingController = std::make_shared<CullingController>(drawCamera);
  cullingController->OnStateChanged.Subscribe(this, &SilhouetteManager::RecreateCommandBuffer);
}

void SilhouetteManager::OnDestroy() {
  // Comes before the reset below, because the pointer is what tells the camera which pass to drop.
  // Once everything is cleared, a late RemoveRenderers finds no record and so never reaches the
  // missing controller.
  if (drawCamera) drawCamera->RemovePass(commandBuffer);
  renderersData.clear();
  cullingController = nullptr;
  commandBuffer = nullptr;
  SingletonScenelet::OnDestroy();
}

void SilhouetteManager::AddRenderers(const std::vector<Ref<Renderer>>& renderers,
                                     const std::shared_ptr<Material>& forcedMaterial) {
  SetUp();
  // First, so that spheres of destroyed renderers are free again before new ones are asked for.
  ReleaseDestroyed();
  for (Renderer* renderer : renderers) {
    if (renderer == nullptr) continue;
    if (!renderersData.contains(renderer->Id())) {
      const std::optional<int> sphere = cullingController->Pop(renderer->Position(), kSphereRadius);
      // With all 500 spheres lent out the loop ends here. Renderers handled before this one stay
      // registered, and the pass is still rebuilt below.
      if (!sphere) break;
      renderersData[renderer->Id()] = {.renderer = renderer, .boundingSphereIdx = *sphere};
    }
    renderersData[renderer->Id()].silhouetteMaterial =
        forcedMaterial ? forcedMaterial : silhouetteMaterial;
    // A new sphere is in place already; this moves the one of a renderer that was registered
    // before.
    SetRenderPosition(*renderer, renderer->Position());
  }
  RecreateCommandBuffer();
}

void SilhouetteManager::RemoveRenderers(const std::vector<Ref<Renderer>>& renderers) {
  for (Renderer* renderer : renderers) {
    if (renderer == nullptr) continue;
    // Extracting takes the record out and still lets its sphere index be read. An unknown id gives
    // an empty handle, so removing a renderer twice does not push its sphere twice.
    const auto removed = renderersData.extract(renderer->Id());
    if (removed) cullingController->Push(removed.mapped().boundingSphereIdx);
  }
  RecreateCommandBuffer();
}

void SilhouetteManager::ReleaseDestroyed() {
  std::erase_if(renderersData, [this](const auto& entry) {
    const RendererData& data = entry.second;
    if (!data.renderer) cullingController->Push(data.boundingSphereIdx);
    return !data.renderer;
  });
}

void SilhouetteManager::SetRenderPosition(const Renderer& renderer, Vec3 newPosition) {
  const auto found = renderersData.find(renderer.Id());
  if (found == renderersData.end()) return;
  cullingController->SetSpherePosition(found->second.boundingSphereIdx, newPosition);
}

void SilhouetteManager::RecreateCommandBuffer() {
  if (!commandBuffer) return;
  commandBuffer->draws.clear();
  for (const auto& [id, data] : renderersData) {
    // A destroyed renderer keeps its record until the next AddRenderers, hence the test.
    if (data.renderer && cullingController->IsSphereVisible(data.boundingSphereIdx)) {
      commandBuffer->draws.push_back({data.renderer, data.silhouetteMaterial});
    }
  }
}

}  // namespace holdout
