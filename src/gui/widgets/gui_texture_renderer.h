#pragma once

#include <memory>

#include "gui/framework/gui_manager.h"

namespace holdout {

class RawImage;

/// Fills the `RawImage` beside it with a live view of the scene.
class GUITextureRenderer final : public BaseBehaviour {
 public:
  static void Describe(Fields<GUITextureRenderer>& fields);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<SceneObject> cameraAnchor;
  GUIManager::RenderPerspectiveSettings settings;

  Ref<RawImage> rawImage;
  std::shared_ptr<RenderTexture> renderTexture;
  IVec2 textureSize{0};
};

}  // namespace holdout
