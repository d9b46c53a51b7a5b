/*
 * Puts an object into a shared batch and takes it out again. Batch asks the manager for a place,
 * and the batch that accepts the part records itself through SetBatchInstance. Unbatch goes
 * through that batch's Remove, which clears the link and turns the object's own renderer back on.
 */
#include "core/batching/tm_batch_object.h"

#include "core/batching/tm_batched_instance.h"
#include "core/batching/tm_batching_manager.h"
#include "core/textures/tm_settings.h"
#include "core/textures/tm_texture_render.h"
#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/skinned_renderer.h"

namespace holdout {

void tmBatchObject::Describe(Fields<tmBatchObject>& fields) {
  fields.Add("batchingType", &tmBatchObject::batchingType);
  fields.Add("root", &tmBatchObject::root);
  fields.Add("forcedBatching", &tmBatchObject::forcedBatching);
}

void tmBatchObject::OnEnable() {
  // A texture render batches its object once it has given it its mesh and material.
  if (GetComponent<tmTextureRenderBase>() == nullptr) Rebuild();
}

void tmBatchObject::SetBatchingType(tmBatchingType value) {
  if (batchingType == value) return;
  // Has to come before the type changes, since Unbatch does nothing for `None`. Going from
  // `Dynamic` to `None`, it still sees `Dynamic` and removes the part; Batch then sees `None` and
  // returns.
  Unbatch();
  batchingType = value;
  Batch();
}

void tmBatchObject::SetBatchInstance(tmBatchedInstance* value) { batchInstance = value; }

void tmBatchObject::SetBatched(bool value) {
  // Touches the renderer only when the state changes, as each rebuild of a batch calls this again
  // for its parts.
  if (std::exchange(batched, value) == value) return;
  if (MeshRenderer* renderer = CachedRenderer()) renderer->SetEnabled(!batched);
}

MeshRenderer* tmBatchObject::CachedRenderer() const { return GetComponent<MeshRenderer>(); }

std::shared_ptr<Mesh> tmBatchObject::GetMesh() const {
  return CachedRenderer() != nullptr ? CachedRenderer()->GetMesh() : nullptr;
}

std::shared_ptr<Material> tmBatchObject::GetMaterial() const {
  return CachedRenderer() != nullptr ? CachedRenderer()->SharedMaterial() : nullptr;
}

void tmBatchObject::Batch() {
  if (!IsActiveAndEnabled() || batchingType == tmBatchingType::None) return;
  if (tmSettings::Instance().batching) tmBatchingManager::Instance().BatchObject(*this, root);
}

void tmBatchObject::Unbatch() {
  if (batchingType != tmBatchingType::None && batchInstance) batchInstance->Remove(*this);
}

void tmBatchObject::Rebuild() {
  if (batchingType != tmBatchingType::Dynamic && batchingType != tmBatchingType::Skinning) return;
  // The part must leave first, because the manager refuses one that already has a batch. Joining
  // again also finds the right batch after a change of material or root.
  Unbatch();
  Batch();
}

void tmBatchObject::MarkMeshModified() {
  if (batchInstance) batchInstance->SetModified(true);
}

void tmBatchObject::SetUp() {
  if (GetComponent<SkinnedRenderer>() != nullptr) return SetBatchingType(tmBatchingType::None);
  const std::shared_ptr<Mesh> mesh = GetMesh();
  if (!mesh) return;
  const bool isSmall = std::ssize(mesh->Vertices()) < tmBatchingManager::DYNAMIC_BATCHING_LIMIT;
  // A mesh of 1023 vertices becomes `Dynamic`, one of 1024 `Static`. The root is cleared before
  // the type is set, because setting it may batch the object at once.
  if (isSmall) root = nullptr;
  SetBatchingType(isSmall ? tmBatchingType::Dynamic : tmBatchingType::Static);
}

}  // namespace holdout
