/*
 * Copies the geometry of many parts into one mesh with one renderer, while the parts' own
 * renderers are off. Add and Remove change only the list and mark the batch modified, which
 * registers it with the manager; the manager later calls Recombine to build the mesh. `parts`
 * holds the members, `batchedParts` those taken into the last rebuild. The skinned kind also
 * combines again in late update when a matrix has changed.
 */
#include "core/batching/tm_batched_instance.h"

#include "core/batching/tm_batch_object.h"
#include "core/batching/tm_batching_manager.h"
#include "engine/content/fields.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace holdout {
namespace {

struct BatchEvents {
  Event<tmBatchedInstance&> activated;
  Event<tmBatchedInstance&> disabled;
};

// Gives 0 for a null part and for one without a renderer or mesh. A count above 0 thus tells
// Combine and CurrentBones that the part has a renderer to read.
int VertexCountOf(const tmBatchObject* part) {
  const std::shared_ptr<Mesh> mesh = part != nullptr ? part->GetMesh() : nullptr;
  return mesh ? static_cast<int>(mesh->Vertices().size()) : 0;
}

/// The mesh as its renderer would show it: with its bones and its tint worked in.
Geometry Posed(MeshRenderer& renderer) {
  Geometry geometry = renderer.GetMesh()->GetGeometry();
  const std::span<const Mat4> bones = renderer.BoneMatrices();
  for (Vertex& vertex : geometry.vertices) {
    vertex.color = vertex.color.Unpacked() * renderer.GetColor();
    // Bone numbers start at 1: bone 1 uses `bones[0]`, and 0 means none. The number is reset
    // because the vertex is now posed and must not be moved by a bone again. A number beyond the
    // list leaves the vertex where it is.
    const std::size_t bone = std::exchange(vertex.bone, 0);
    if (bone == 0 || bone > bones.size()) continue;
    vertex.position = TransformPoint(bones[bone - 1], vertex.position);
    vertex.normal = Normalized(TransformVector(bones[bone - 1], vertex.normal));
  }
  return geometry;
}

}  // namespace

Event<tmBatchedInstance&>& tmBatchedInstance::OnActivated() {
  return AppState<BatchEvents>().activated;
}

Event<tmBatchedInstance&>& tmBatchedInstance::OnDisabled() {
  return AppState<BatchEvents>().disabled;
}

// The empty mesh is set at once because GetMesh dereferences it without a check.
void tmBatchedInstance::OnCreate() {
  renderer = Object().AddComponent<MeshRenderer>();
  renderer->SetMesh(std::make_shared<Mesh>());
  GetMesh().SetName(Name());
}

void tmBatchedInstance::OnDestroy() {
  Clear();
  OnDestroyEvent();
}

Mesh& tmBatchedInstance::GetMesh() const { return *renderer->GetMesh(); }

void tmBatchedInstance::SetSharedMaterial(std::shared_ptr<Material> material) {
  renderer->SetMaterial(std::move(material));
}

int tmBatchedInstance::VertexCount() const {
  int count = 0;
  for (const tmBatchObject* part : parts) count += VertexCountOf(part);
  return count;
}

bool tmBatchedInstance::CanAdd(const tmBatchObject& part) const {
  // The sum must stay below the limit: 60000 + 5534 fits, 60000 + 5535 does not. Add does not ask
  // this; TryAdd does.
  return VertexCount() + VertexCountOf(&part) < tmBatchingManager::VERTEX_LIMIT;
}

void tmBatchedInstance::Add(tmBatchObject& part) {
  // A part without a mesh, or one already listed, is ignored without a message.
  if (!part.GetMesh() || std::ranges::find(parts, &part, &Ref<tmBatchObject>::Get) != parts.end()) {
    return;
  }
  part.SetBatchInstance(this);
  parts.emplace_back(part);
  ForcedBatchChanged(part);
  SetModified(true);
  SetOrderDirty(true);
}

bool tmBatchedInstance::TryAdd(tmBatchObject& part) {
  if (!CanAdd(part)) return false;
  Add(part);
  return true;
}

void tmBatchedInstance::Remove(tmBatchObject& part) {
  if (std::erase(parts, &part) == 0) return;
  part.SetBatched(false);
  part.SetBatchInstance(nullptr);
  forcedParts.erase(part.Id());
  SetModified(true);
}

void tmBatchedInstance::ForcedBatchChanged(const tmBatchObject& part) {
  forcedParts.erase(part.Id());
  if (part.ForcedBatching()) forcedParts.insert(part.Id());
}

void tmBatchedInstance::SetModified(bool value) {
  // Only the step from false to true registers the batch. Further changes before the rebuild need
  // no new entry, since it is already waiting.
  if (std::exchange(modified, value) || !value) return;
  if (auto* manager = tmBatchingManager::InstanceIfExist()) {
    manager->RegisterModifiedBatchedInstance(*this);
  }
}

void tmBatchedInstance::SetOrderDirty(bool value) {
  if (!std::exchange(orderDirty, value) && value) SetModified(true);
}

void tmBatchedInstance::Recombine() {
  // Drops parts that have been destroyed; the sort below dereferences each remaining one.
  std::erase(parts, nullptr);
  if (std::exchange(orderDirty, false)) {
    const auto depth = [](const Ref<tmBatchObject>& part) { return part->Position().z; };
    // Larger z comes first, and equal depths keep their order: 2, 5, 2 becomes 5, 2, 2. The
    // geometry is appended in this order.
    std::ranges::stable_sort(parts, std::greater(), depth);
  }
  batchedParts = parts;
  // Parts without vertices stay in `parts`, so a later rebuild can take them in once they have a
  // mesh.
  std::erase_if(batchedParts, [](const tmBatchObject* part) { return VertexCountOf(part) == 0; });
  for (tmBatchObject* part : batchedParts) part->SetBatched(true);
  // Must precede Combine, which works out vertices relative to this object; moving it afterwards
  // would shift the drawn mesh away from its parts.
  if (!batchedParts.empty()) Object().SetPosition(kZero);
  Combine();
  PostRecombine();
  modified = false;
}

void tmBatchedInstance::Combine() {
  const Mat4 worldToLocal = glm::inverse(Object().LocalToWorld());
  Geometry combined;
  for (const tmBatchObject* part : batchedParts) {
    if (VertexCountOf(part) == 0) continue;
    // Goes from the part's space through the world into that of the batch. Without rotation or
    // scale, a part at x = 10 in a batch at x = 4 has its origin at x = 6.
    combined.Append(Posed(*part->CachedRenderer()), worldToLocal * part->Object().LocalToWorld());
  }
  GetMesh().SetGeometry(std::move(combined));
}

void tmBatchedInstance::Clear() {
  for (tmBatchObject* part : std::exchange(parts, {})) {
    if (part == nullptr) continue;
    part->SetBatched(false);
    part->SetBatchInstance(nullptr);
  }
  batchedParts.clear();
  forcedParts.clear();
  // The renderer may already be gone when this runs from OnDestroy.
  if (renderer) GetMesh().Clear();
}

void tmBatchedInstance::UpdatePosition(float delta) {
  if (shouldMove) Object().SetPosition(Position() - kForward * delta);
}

void tmSkinnedBatchedInstance::OnLateUpdate() {
  std::vector<Mat4> bones = CurrentBones();
  // Combines only if a matrix differs from the last posed set. Recombine refreshes that set
  // through PostRecombine, so a rebuild is not repeated here without movement.
  if (bones == posedBones) return;
  posedBones = std::move(bones);
  Combine();
}

std::vector<Mat4> tmSkinnedBatchedInstance::CurrentBones() const {
  // Starts with the batch's own matrix, as the combined vertices depend on it too. Two parts with
  // 3 bones and none give 1 + (1 + 3) + 1 = 6 matrices.
  std::vector<Mat4> bones{Object().LocalToWorld()};
  for (const tmBatchObject* part : BatchedParts()) {
    if (VertexCountOf(part) == 0) continue;
    bones.push_back(part->Object().LocalToWorld());
    std::ranges::copy(part->CachedRenderer()->BoneMatrices(), std::back_inserter(bones));
  }
  return bones;
}

}  // namespace holdout
