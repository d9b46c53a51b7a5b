#pragma once

#include <map>
#include <tuple>

#include "core/singletons/singleton_scenelet.h"

namespace holdout {

class Material;
class tmBatchedInstance;
class tmBatchObject;

/// Sorts batch objects into batches and rebuilds the changed ones, a few each frame. The first
/// scene holds it; it is never made on demand.
class tmBatchingManager final : public SingletonScenelet<tmBatchingManager> {
 public:
  static constexpr int DYNAMIC_BATCHING_LIMIT = 1024;
  static constexpr int VERTEX_LIMIT = 65535;
  static constexpr int VERTEX_PER_FRAME_LIMIT = 1;

  static tmBatchingManager& Instance() { return *Ref(InstanceIfExist()); }

  /// Logs an error and gives null for an object that has a batch, or lacks a mesh or a material.
  tmBatchedInstance* BatchObject(tmBatchObject& part, SceneObject* root);
  tmBatchedInstance* BatchObject(tmBatchObject& part) { return BatchObject(part, &Object()); }
  void RegisterModifiedBatchedInstance(tmBatchedInstance& instance);
  /// Rebuilds batches in the order they changed until the limit is reached, and all forced ones.
  void Flush(int vertexLimit);

  // For authoring.

  /// Replaces the static batch objects under the root by their combined meshes, for good.
  void StaticBatch(SceneObject& root);
  void Unbatch(SceneObject& root);

 private:
  /// The root's id, the material, and whether the batch is skinned.
  using Key = std::tuple<int, std::shared_ptr<Material>, bool>;

  static tmBatchedInstance& CreateBatch(const tmBatchObject& part, SceneObject& root, bool skinned);
  static void NameMeshes(const SceneObject& root, const std::vector<tmBatchedInstance*>& batches);

  std::map<Key, std::vector<Ref<tmBatchedInstance>>> batchTable;
  std::vector<Ref<tmBatchedInstance>> modifiedBatchInstances;
};

}  // namespace holdout
