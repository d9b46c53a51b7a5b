/*
 * Groups parts by parent object, material and skinning, and opens a further batch when those of
 * the group are full. Changed batches register themselves here and wait until Flush rebuilds them
 * within a budget of vertices. StaticBatch takes the same path without a practical budget, then
 * keeps the combined meshes and destroys the objects they came from.
 */
#include "core/batching/tm_batching_manager.h"

#include "core/batching/tm_batch_object.h"
#include "core/batching/tm_batched_instance.h"
#include "core/debug/custom_debug.h"
#include "core/textures/tm_texture_render.h"
#include "core/utility/string_extension.h"
#include "engine/content/fields.h"
#include "engine/render/assets/material.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

constexpr std::size_t kMaxMeshName = 120;

const char* Spelt(bool value) { return value ? "True" : "False"; }

}  // namespace

tmBatchedInstance* tmBatchingManager::BatchObject(tmBatchObject& part, SceneObject* root) {
  if (part.BatchInstance() || !part.GetMesh() || !part.GetMaterial()) {
    // In the message, True marks a reason for refusal: `mesh:True` means that the mesh is missing.
    CustomDebug::LogError("invalid batch object : {}  reason: instance:{}, mesh:{}, material:{}",
                          part.Name(), Spelt(part.BatchInstance()), Spelt(!part.GetMesh()),
                          Spelt(!part.GetMaterial()));
    return nullptr;
  }
  SceneObject& parent = root != nullptr ? *root : Object();
  const bool skinned = part.BatchingType() == tmBatchingType::Skinning;
  std::vector<Ref<tmBatchedInstance>>& batches =
      batchTable[{parent.Id(), part.GetMaterial(), skinned}];
  // Batches destroyed since the last call leave null references, which the loop below would
  // dereference.
  std::erase(batches, nullptr);
  for (tmBatchedInstance* batch : batches) {
    if (batch->TryAdd(part)) return batch;
  }

  tmBatchedInstance& batch = CreateBatch(part, parent, skinned);
  // Only a null root makes a moving batch. Passing this manager's own object leads to the same
  // key, but a batch created that way stays put.
  batch.SetShouldMove(root == nullptr);
  batches.emplace_back(batch);
  // Uses Add rather than TryAdd, so a mesh of 70000 vertices still gets a batch, which then turns
  // down further parts.
  batch.Add(part);
  return &batch;
}

tmBatchedInstance& tmBatchingManager::CreateBatch(const tmBatchObject& part, SceneObject& root,
                                                  bool skinned) {
  SceneObject& object = SceneObject::Create(
      fmt::format("Batch_{}_{}_{}", root.Name(), part.GetMaterial()->Name(), Spelt(skinned)),
      &root);
  // The layer and the shadow setting come from the first part. Neither is in the key, so parts
  // that join later are drawn with them as well.
  object.SetLayer(part.Object().Layer());
  tmBatchedInstance& batch = skinned ? object.AddComponent<tmSkinnedBatchedInstance>()
                                     : object.AddComponent<tmBatchedInstance>();
  batch.SetSharedMaterial(part.GetMaterial());
  batch.CachedRender().SetCastsShadow(part.CachedRenderer()->CastsShadow());
  if (const auto* render = part.GetComponent<tmTextureRenderBase>()) {
    object.AddComponent<tmBatchRender>().CopyLookFrom(*render);
  }
  return batch;
}

void tmBatchingManager::RegisterModifiedBatchedInstance(tmBatchedInstance& instance) {
  const auto listed =
      std::ranges::find(modifiedBatchInstances, &instance, &Ref<tmBatchedInstance>::Get);
  if (listed == modifiedBatchInstances.end()) modifiedBatchInstances.emplace_back(instance);
}

void tmBatchingManager::Flush(int vertexLimit) {
  std::int64_t rebuilt = 0;
  // Takes the whole list first, so batches registered during the loop go into a new list and wait
  // for the next call.
  for (tmBatchedInstance* batch : std::exchange(modifiedBatchInstances, {})) {
    if (batch == nullptr) continue;
    // The budget is tested before a rebuild, not against its size. With a limit of 1 and batches
    // of 500 and 300 vertices, the first is rebuilt and the second put back. Forced batches
    // neither wait nor use up the budget.
    if (rebuilt >= vertexLimit && !batch->ForcedBatching()) {
      modifiedBatchInstances.emplace_back(batch);
      continue;
    }
    batch->Recombine();
    if (!batch->ForcedBatching()) rebuilt += batch->VertexCount();
  }
}

void tmBatchingManager::StaticBatch(SceneObject& root) {
  tmManager::Instance().Flush(root.GetComponentsInChildren<tmIRebuildable>());

  std::vector<tmBatchObject*> parts = root.GetComponentsInChildren<tmBatchObject>();
  std::erase_if(parts, [](auto* part) { return part->BatchingType() != tmBatchingType::Static; });
  std::vector<tmBatchedInstance*> batches;
  for (tmBatchObject* part : parts) {
    // A part already in a batch keeps it, since BatchObject would refuse it. Each batch is listed
    // once, however many parts share it.
    tmBatchedInstance* batch =
        part->BatchInstance() ? part->BatchInstance() : BatchObject(*part, &root);
    if (batch && std::ranges::find(batches, batch) == batches.end()) batches.push_back(batch);
  }
  // Everything waiting is rebuilt now, under this root or not, because the next steps read the
  // finished meshes and their vertex counts.
  Flush(INT32_MAX);
  NameMeshes(root, batches);

  for (tmBatchedInstance* batch : batches) {
    // A batch that goes takes its mesh along, so the renderer is given a mesh of its own.
    const auto kept = std::make_shared<Mesh>(batch->GetMesh().GetGeometry());
    kept->SetName(batch->GetMesh().Name());
    MeshRenderer& renderer = batch->CachedRender();
    for (tmBatchObject* part : std::vector(batch->BatchedParts())) {
      // Destroying one part's object also destroys parts below it, so later entries may have
      // become null.
      if (part != nullptr) DestroyNow(part->Object());
    }
    // Removes only the batch component; its object and renderer stay to show the kept mesh.
    DestroyNow(batch);
    renderer.SetMesh(kept);
  }
}

void tmBatchingManager::NameMeshes(const SceneObject& root,
                                   const std::vector<tmBatchedInstance*>& batches) {
  std::set<std::string> used;
  for (const tmBatchedInstance* batch : batches) {
    // Root `Level` and mesh `Batch_Level_Stone_False` give `Level_Batch_Level_Stone_False`, then
    // `Level_Level_Stone_False`.
    std::string name = root.Name() + "_" + batch->GetMesh().Name();
    for (const char* word : {"_Batch", "_batch"}) name = StringExtension::Replace(name, word, "");
    name = name.substr(0, kMaxMeshName);
    // The vertex count tells apart names that became equal, also through the cut above. It is
    // added after the cut, so the result may exceed the maximum length.
    if (!used.insert(name).second) name += fmt::format("_{}", batch->VertexCount());
    batch->GetMesh().SetName(name);
  }
}

void tmBatchingManager::Unbatch(SceneObject& root) {
  // The batches themselves remain; each one that loses a part is registered for a rebuild.
  for (tmBatchObject* part : root.GetComponentsInChildren<tmBatchObject>(true)) part->Unbatch();
}

}  // namespace holdout
