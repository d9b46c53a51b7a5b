#pragma once

#include <optional>
#include <vector>

#include "engine/render/frame/frustum.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace holdout {

class Camera;
class Renderer;

/// The enabled cameras and renderers, and which of them see which.
class RenderWorld {
 public:
  static RenderWorld& Current();

  void Add(Camera& camera) { cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(cameras, &camera); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  const std::vector<Camera*>& Cameras() const { return cameras; }
  const std::vector<Renderer*>& Renderers() const { return renderers; }

  bool IsSeen(const Renderer& renderer) const;
  /// Sends the visibility hooks. Renderers that no component asks about cost nothing.
  void UpdateVisibility();

 private:
  struct Sight {
    Frustum frustum;
    LayerMask layers;
  };

  struct Watched {
    Ref<Renderer> renderer;
    std::optional<Bounds> staticBounds;
  };

  std::vector<Sight> Sights() const;
  static bool IsSeen(const std::vector<Sight>& sights, const Bounds& bounds, int layer);
  void AdmitNewcomers();
  static void Report(Renderer& renderer, bool visible);

  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Ref<Renderer>> newcomers;
  std::vector<Watched> watched;
};

}  // namespace holdout
