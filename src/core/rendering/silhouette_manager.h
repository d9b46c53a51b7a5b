#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

class Camera;
class CullingController;
class Material;
class Renderer;
struct CameraPass;
struct CullingEvent;

/// Has the game camera draw fighters and loot a second time, so that they show through walls. The
/// list of draws changes only when a renderer comes, goes, or crosses the edge of the view.
class SilhouetteManager final : public SingletonScenelet<SilhouetteManager> {
 public:
  static void Describe(Fields<SilhouetteManager>& fields);

  /// One that is registered already only takes the material. Null stands for the default material.
  void AddRenderers(const std::vector<Ref<Renderer>>& renderers,
                    const std::shared_ptr<Material>& forcedMaterial);
  void RemoveRenderers(const std::vector<Ref<Renderer>>& renderers);
  /// Moves the sphere by which a renderer counts as in view; nothing for one without a sphere.
  void SetRenderPosition(const Renderer& renderer, Vec3 newPosition);
  void RecreateCommandBuffer();

 private:
  struct RendererData {
    Ref<Renderer> renderer;
    std::shared_ptr<Material> silhouetteMaterial;
    int boundingSphereIdx = 0;
  };

  void OnStart() override { SetUp(); }
  void OnDestroy() override;
  void SetUp();
  void ReleaseDestroyed();

  std::shared_ptr<Material> silhouetteMaterial;

  std::shared_ptr<CameraPass> commandBuffer;
  std::map<int, RendererData> renderersData;  ///< By the renderer's id.
  Ref<Camera> drawCamera;
  std::shared_ptr<CullingController> cullingController;
};

}  // namespace holdout
