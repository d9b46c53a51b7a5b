#pragma once

#include <vector>

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/ref.h"

namespace holdout {

/// Shows, in one draw, a model whose shapes each follow a bone. The bones are the objects of those
/// names under this one, else under its parent; their pose at creation is the rest pose.
class SkinnedRenderer final : public MeshRenderer {
 public:
  static constexpr int kMaxBones = 39;

  static void Describe(Fields<SkinnedRenderer>& fields);

  /// Finds the bones again and takes their present pose as the rest pose: after `SetMesh`.
  void Rebind();

  /// Follows the first bone, so that it holds for a body that has been thrown.
  Bounds WorldBounds() const override;
  std::span<const Mat4> BoneMatrices() override;

 private:
  struct Bone {
    Ref<SceneObject> object;
    Mat4 fromRest;  ///< From the model's space to the bone's.
  };

  void OnCreate() override;
  const char* DefaultMaterial() const override { return "character"; }

  std::vector<Bone> bones;
  std::vector<Mat4> matrices;
};

}  // namespace holdout
