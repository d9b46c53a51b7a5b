#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/assets/mesh.h"

namespace holdout {

/// Several meshes in world space as one, for one draw call. It is built again only when the
/// meshes asked for change, which the caller tells by their key.
class JoinedMesh {
 public:
  explicit JoinedMesh(std::string name) : name(std::move(name)) {}

  /// `key` must change whenever `parts`, or one of their geometries, does.
  Mesh& Of(std::span<const Mesh* const> parts, size_t key);

 private:
  std::string name;
  size_t builtKey = 0;
  std::unique_ptr<Mesh> mesh;
};

}  // namespace holdout
