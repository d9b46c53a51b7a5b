#pragma once

#include <memory>
#include <optional>

#include "engine/render/assets/picture.h"

namespace holdout {

class DataNode;
class Mesh;
struct Viewpoint;

/// An icon or a portrait: a model on a clear background, with a line of ink round it.
struct ModelPicture {
  static ModelPicture Read(const DataNode& node);

  /// Needs an OpenGL context.
  Picture Draw() const;

  std::shared_ptr<Mesh> model;
  IVec2 size{256, 256};
  Quat view = kNoRotation;
  float outline = 0;  ///< Pixels.
  std::optional<Vec3> focus;
  float span = 1;  ///< The height in view round `focus`.

 private:
  Viewpoint Frame() const;
};

}  // namespace holdout
