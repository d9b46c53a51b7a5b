#pragma once

#include <set>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace holdout {

class Material;
class Mesh;
class MeshRenderer;
class tmBatchObject;

/// Draws the meshes of its parts as one, as they stood when it was last rebuilt.
class tmBatchedInstance : public Component {
 public:
  static Event<tmBatchedInstance&>& OnActivated();
  static Event<tmBatchedInstance&>& OnDisabled();

  Event<> OnDestroyEvent;

  bool CanAdd(const tmBatchObject& part) const;
  void Add(tmBatchObject& part);
  bool TryAdd(tmBatchObject& part);
  void Remove(tmBatchObject& part);
  void ForcedBatchChanged(const tmBatchObject& part);

  bool Modified() const { return modified; }
  void SetModified(bool value);
  bool OrderDirty() const { return orderDirty; }
  void SetOrderDirty(bool value);
  bool ForcedBatching() const { return !forcedParts.empty(); }
  int VertexCount() const;
  const std::vector<Ref<tmBatchObject>>& BatchedParts() const { return batchedParts; }
  Mesh& GetMesh() const;
  MeshRenderer& CachedRender() const { return *renderer; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  void SetShouldMove(bool value) { shouldMove = value; }

  void Recombine();
  /// Gives every part back to its own renderer.
  void Clear();
  void UpdatePosition(float delta);

 protected:
  /// Builds the combined mesh from where the batched parts are now.
  void Combine();
  virtual void PostRecombine() {}

 private:
  void OnCreate() override;
  void OnEnable() override { OnActivated()(*this); }
  void OnDisable() override { OnDisabled()(*this); }
  void OnDestroy() override;

  std::vector<Ref<tmBatchObject>> parts;
  std::vector<Ref<tmBatchObject>> batchedParts;
  std::set<int> forcedParts;
  Ref<MeshRenderer> renderer;
  bool shouldMove = false;
  bool modified = false;
  bool orderDirty = false;
};

/// A batch whose parts go on moving: each part, or each bone of it, is a bone of the batch. There
/// may be more of those than a shader holds, so the mesh is posed here, in frames where one moved.
class tmSkinnedBatchedInstance final : public tmBatchedInstance {
 private:
  void OnLateUpdate() override;
  void PostRecombine() override { posedBones = CurrentBones(); }
  std::vector<Mat4> CurrentBones() const;

  std::vector<Mat4> posedBones;
};

}  // namespace holdout
