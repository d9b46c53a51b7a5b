#pragma once

#include <string>

#include "engine/scene/component.h"

namespace holdout {

class Camera;
class RectangleShape;

/// Takes the picture of the map from straight above, north up.
class MiniMapCapture final : public Component {
 public:
  static void Describe(Fields<MiniMapCapture>& fields);

  /// Writes TEMP/Textures/MiniMap/<name>.png in the data folder. Throws when nothing can be drawn.
  void Capture();
  Camera& CreateCamera(const RectangleShape& shape) const;

 private:
  Ref<RectangleShape> locationSize;
  float cameraHeight = 50;
  std::string miniMapTextureName = "MiniMap";
  int textureSize = 1024;  ///< Pixels along the longer side.
};

}  // namespace holdout
