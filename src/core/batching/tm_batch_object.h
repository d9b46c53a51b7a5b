#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace holdout {

class Material;
class Mesh;
class MeshRenderer;
class tmBatchedInstance;

enum class tmBatchingType { None = 0, Dynamic = 1, Static = 4, Skinning = 8 };

/// Lets its object be drawn in one mesh with others of the same root and material.
class tmBatchObject final : public Component {
 public:
  static void Describe(Fields<tmBatchObject>& fields);

  tmBatchingType BatchingType() const { return batchingType; }
  void SetBatchingType(tmBatchingType value);
  /// Null stands for the batching manager's object.
  SceneObject* Root() const { return root; }
  void SetRoot(SceneObject* value) { root = value; }
  /// A forced part's batch is rebuilt whatever the budget. Counts from when it next joins one.
  bool ForcedBatching() const { return forcedBatching; }
  void SetForcedBatching(bool value) { forcedBatching = value; }

  tmBatchedInstance* BatchInstance() const { return batchInstance; }
  void SetBatchInstance(tmBatchedInstance* value);
  /// While its batch draws it, its own renderer is off.
  bool Batched() const { return batched; }
  void SetBatched(bool value);

  // Each may be null.
  MeshRenderer* CachedRenderer() const;
  std::shared_ptr<Mesh> GetMesh() const;
  std::shared_ptr<Material> GetMaterial() const;

  void Batch();
  void Unbatch();
  void Rebuild();
  void MarkMeshModified();
  /// For authoring: picks the type by the size of the mesh.
  void SetUp();

 private:
  void OnEnable() override;
  void OnDestroy() override { Unbatch(); }

  tmBatchingType batchingType = tmBatchingType::None;
  Ref<SceneObject> root;
  bool forcedBatching = false;

  Ref<tmBatchedInstance> batchInstance;
  bool batched = false;
};

}  // namespace holdout
